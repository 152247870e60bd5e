// The page's input queue in node, without a browser.
// Usage: node --test tests/web/queue_test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import PageQueue from "../../platform/web/lib/queue.js";

const Key = 1, Press = 2, Move = 3, Release = 4, Extended = 0;

function Filled(Events) {
  const Queue = PageQueue.Make();
  Events.forEach((Event) => (Event[0] === Move ? PageQueue.PushMove : PageQueue.Push)(Queue, Event));
  return Queue;
}

function ReadAll(Queue) {
  const Read = [];
  while (PageQueue.Waiting(Queue) > 0) Read.push(PageQueue.Next(Queue));
  return Read;
}

test("moves not yet read merge into the last, and nothing else does", () => {
  const Cases = [
    [[[Press, 0, 1, 1], [Move, 0, 2, 2], [Move, 0, 3, 3]], [[Press, 0, 1, 1], [Move, 0, 3, 3]]],
    [[[Move, 0, 2, 2], [Key, 65, 0, 0], [Move, 0, 3, 3]],
      [[Move, 0, 2, 2], [Key, 65, 0, 0], [Move, 0, 3, 3]]],
    [[[Key, 65, 0, 0], [Key, 65, 0, 0]], [[Key, 65, 0, 0], [Key, 65, 0, 0]]],
  ];
  for (const [Pushed, Read] of Cases) assert.deepEqual(ReadAll(Filled(Pushed)), Read);
  // A move that was read stays read: the next one does not replace it.
  const Queue = Filled([[Press, 0, 1, 1], [Move, 0, 2, 2]]);
  PageQueue.Next(Queue);
  PageQueue.Next(Queue);
  PageQueue.PushMove(Queue, [Move, 0, 5, 5]);
  PageQueue.Push(Queue, [Release, 0, 5, 5]);
  assert.deepEqual(ReadAll(Queue), [[Move, 0, 5, 5], [Release, 0, 5, 5]]);
  // Read and not yet read in one queue: only the waiting move merges.
  const Half = Filled([[Move, 0, 1, 1]]);
  PageQueue.Push(Half, [Key, 65, 0, 0]);
  PageQueue.Next(Half);
  PageQueue.PushMove(Half, [Move, 0, 2, 2]);
  PageQueue.PushMove(Half, [Move, 0, 3, 3]);
  assert.deepEqual(ReadAll(Half), [[Key, 65, 0, 0], [Move, 0, 3, 3]]);
});

test("reads keep their order while what was read is dropped, at most as much as waits", () => {
  const Queue = PageQueue.Make();
  const Read = [];
  let Compacted = false;
  const Take = () => {
    Read.push(PageQueue.Next(Queue)[1]);
    // Past the first 1024, what was read is never more than what waits.
    assert.ok(Queue.Head < Math.max(1024, PageQueue.Waiting(Queue) + 1), `read ${Queue.Head}`);
    Compacted ||= Queue.Head === 0 && PageQueue.Waiting(Queue) > 0;
  };
  // Two pushed for each read, then the rest read.
  for (let I = 0; I < 6000; ++I) {
    PageQueue.Push(Queue, [Key, I, 0, 0]);
    if (I % 2) Take();
  }
  while (PageQueue.Waiting(Queue) > 0) Take();
  assert.deepEqual(Read, Array.from({ length: 6000 }, (_, I) => I));
  assert.ok(Compacted, "what was read was dropped only once the queue was empty");
  assert.deepEqual([Queue.Events.length, Queue.Head], [0, 0]);
});

test("a key is taken from anywhere waiting, but not as an extended key's second half", () => {
  const Cases = [
    // The queue, the code asked for, whether it is taken, what is left.
    [[[Key, 77, 0, 0]], 77, true, []],
    [[[Key, Extended, 0, 0], [Key, 77, 0, 0]], 77, false, [[Key, Extended, 0, 0], [Key, 77, 0, 0]]],
    [[[Key, Extended, 0, 0], [Key, 77, 0, 0], [Key, 77, 0, 0]], 77, true,
      [[Key, Extended, 0, 0], [Key, 77, 0, 0]]],
    [[[Press, 0, 5, 5], [Key, 32, 0, 0], [Key, 32, 0, 0]], 32, true,
      [[Press, 0, 5, 5], [Key, 32, 0, 0]]],
    [[[Press, 77, 5, 5]], 77, false, [[Press, 77, 5, 5]]],
  ];
  for (const [Events, Code, Taken, Left] of Cases) {
    const Queue = Filled(Events);
    assert.equal(PageQueue.TakeKey(Queue, Code, Key, Extended), Taken, JSON.stringify(Events));
    assert.deepEqual(ReadAll(Queue), Left, JSON.stringify(Events));
  }
  // What was read is not waiting: an extended key whose first half was read is whole again.
  const Queue = Filled([[Key, 65, 0, 0], [Key, Extended, 0, 0], [Key, 77, 0, 0]]);
  PageQueue.Next(Queue);
  PageQueue.Next(Queue);
  assert.equal(PageQueue.TakeKey(Queue, 65, Key, Extended), false);
  assert.equal(PageQueue.TakeKey(Queue, 77, Key, Extended), true);
  assert.equal(PageQueue.Waiting(Queue), 0);
});

test("the first waiting press is taken only inside the area", () => {
  const Area = [10, 20, 30, 40]; // left, top, right, bottom, edges included
  const Cases = [
    [[[Key, 65, 0, 0], [Press, 0, 10, 40]], [Press, 0, 10, 40], [[Key, 65, 0, 0]]],
    [[[Press, 0, 30, 20], [Release, 0, 30, 20]], [Press, 0, 30, 20], [[Release, 0, 30, 20]]],
    // Outside: the first press stays, and a later one inside is not reached.
    [[[Press, 0, 31, 20], [Press, 0, 15, 25]], null, [[Press, 0, 31, 20], [Press, 0, 15, 25]]],
    [[[Press, 0, 10, 19]], null, [[Press, 0, 10, 19]]],
    [[[Release, 0, 15, 25]], null, [[Release, 0, 15, 25]]],
  ];
  for (const [Events, Taken, Left] of Cases) {
    const Queue = Filled(Events);
    assert.deepEqual(PageQueue.TakePress(Queue, ...Area, Press), Taken, JSON.stringify(Events));
    assert.deepEqual(ReadAll(Queue), Left, JSON.stringify(Events));
  }
  const Read = Filled([[Press, 0, 15, 25], [Press, 0, 16, 26]]);
  PageQueue.Next(Read);
  assert.deepEqual(PageQueue.TakePress(Read, ...Area, Press), [Press, 0, 16, 26]);
});
