"use strict";
// The program's input from the page: the queue that the keyboard and the pointer fill, read by
// the program, and the wake-up of a read waiting for it.
mergeInto(LibraryManager.library, {
  $PageInput__deps: ["$PageQueue"],
  $PageInput: {
    Queue: null,
    Wake: null,
    // A race runs: a held key's auto-repeats are dropped, but those of the codes in Repeating.
    Racing: false,
    Repeating: new Set(),
    // A path is drawn by the pointer: every move is queued, none merged.
    KeepMoves: false,

    // The queue's events are Module.input, where the tests watch what the page delivers.
    Open: function () {
      PageInput.Queue = PageQueue.Make();
      PageInput.Wake = null;
      PageInput.Racing = false;
      PageInput.Repeating = new Set();
      PageInput.KeepMoves = false;
      Module.input = PageInput.Queue.Events;
    },

    Woken: function () {
      const Wake = PageInput.Wake;
      PageInput.Wake = null;
      if (Wake) Wake();
    },

    Push: function (Kind, Code, X, Y) {
      PageQueue.Push(PageInput.Queue, [Kind, Code, X, Y]);
      PageInput.Woken();
    },

    PushMove: function (Kind, X, Y) {
      if (PageInput.KeepMoves) PageQueue.Push(PageInput.Queue, [Kind, 0, X, Y]);
      else PageQueue.PushMove(PageInput.Queue, [Kind, 0, X, Y]);
      PageInput.Woken();
    },
  },

  InputWaiting__deps: ["$PageInput", "$PageQueue"],
  InputWaiting: function () {
    return PageQueue.Waiting(PageInput.Queue);
  },

  // Also the end of a waiting read: the program is busy with what it took.
  NextInput__deps: ["$PageInput", "$PageQueue", "$PageDocument"],
  NextInput: function (Event) {
    HEAP32.set(PageQueue.Next(PageInput.Queue), Event >> 2);
    PageDocument.Show("busy");
  },

  TakeWaitingKey__deps: ["$PageInput", "$PageQueue"],
  TakeWaitingKey: function (Code, Key, Extended) {
    return PageQueue.TakeKey(PageInput.Queue, Code, Key, Extended) ? 1 : 0;
  },

  TakeWaitingPress__deps: ["$PageInput", "$PageQueue"],
  TakeWaitingPress: function (Left, Top, Right, Bottom, Place, Press) {
    const Taken = PageQueue.TakePress(PageInput.Queue, Left, Top, Right, Bottom, Press);
    if (!Taken) return 0;
    HEAP32.set([Taken[2], Taken[3]], Place >> 2);
    return 1;
  },

  OldestWaiting__deps: ["$PageInput", "$PageQueue"],
  OldestWaiting: function (Event, Key, Press) {
    const Oldest = PageQueue.Oldest(PageInput.Queue, Key, Press);
    if (!Oldest) return 0;
    HEAP32.set(Oldest, Event >> 2);
    return 1;
  },

  PageKeepMoves__deps: ["$PageInput"],
  PageKeepMoves: function (Keep) {
    PageInput.KeepMoves = Keep !== 0;
  },

  PageRacing__deps: ["$PageInput"],
  PageRacing: function (Running, Repeating, Count) {
    PageInput.Racing = Running !== 0;
    PageInput.Repeating = new Set(HEAP32.subarray(Repeating >> 2, (Repeating >> 2) + Count));
  },

  // No frame is requested and no timer runs until the page delivers input. Waiting: the program
  // waits for its next input, rather than a race that stands for its keys.
  AwaitInput__deps: ["$PageInput", "$PageDocument", "$Asyncify"],
  AwaitInput: function (Waiting) {
    return Asyncify.handleAsync(async () => {
      if (Waiting) PageDocument.Show("waiting");
      await new Promise((Resolve) => {
        PageInput.Wake = Resolve;
      });
    });
  },
});
