"use strict";
// The page's input queue, without the page: events [kind, code, x, y], oldest first, read from Head
// on. A --js-library for the program, and a CommonJS module for node's unit test.
const PageQueue = {
  Make: function () {
    return { Events: [], Head: 0 };
  },

  Waiting: function (Queue) {
    return Queue.Events.length - Queue.Head;
  },

  Push: function (Queue, Event) {
    Queue.Events.push(Event);
  },

  // Moves not yet read are merged, so a drag never runs behind the finger.
  PushMove: function (Queue, Event) {
    const Events = Queue.Events;
    if (Events.length > Queue.Head && Events[Events.length - 1][0] === Event[0]) Events.pop();
    Queue.Events.push(Event);
  },

  // The oldest event not read. What was read is dropped once that is half of the queue, so each
  // read costs the same however much waits.
  Next: function (Queue) {
    const Events = Queue.Events;
    const Event = Events[Queue.Head++];
    if (Queue.Head === Events.length) {
      Events.length = 0;
      Queue.Head = 0;
    } else if (Queue.Head >= 1024 && 2 * Queue.Head >= Events.length) {
      Events.splice(0, Queue.Head);
      Queue.Head = 0;
    }
    return Event;
  },

  // Removes the first waiting key Code that is not the second half of an extended key.
  TakeKey: function (Queue, Code, Key, Extended) {
    const Events = Queue.Events;
    for (let I = Queue.Head; I < Events.length; ++I) {
      if (Events[I][0] !== Key || Events[I][1] !== Code) continue;
      if (I > Queue.Head && Events[I - 1][0] === Key && Events[I - 1][1] === Extended) continue;
      Events.splice(I, 1);
      return true;
    }
    return false;
  },

  // The oldest waiting event of kind Key or Press, left waiting; null when there is none.
  Oldest: function (Queue, Key, Press) {
    const Events = Queue.Events;
    for (let I = Queue.Head; I < Events.length; ++I)
      if (Events[I][0] === Key || Events[I][0] === Press) return Events[I];
    return null;
  },

  // Removes the first waiting press and returns it when it lies within Left..Right, Top..Bottom;
  // null otherwise.
  TakePress: function (Queue, Left, Top, Right, Bottom, Press) {
    const Events = Queue.Events;
    for (let I = Queue.Head; I < Events.length; ++I) {
      if (Events[I][0] !== Press) continue;
      const [, , X, Y] = Events[I];
      if (X < Left || X > Right || Y < Top || Y > Bottom) return null;
      return Events.splice(I, 1)[0];
    }
    return null;
  },
};

if (typeof mergeInto === "function") mergeInto(LibraryManager.library, { $PageQueue: PageQueue });
else module.exports = PageQueue;
