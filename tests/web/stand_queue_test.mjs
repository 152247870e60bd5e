// What a race that stands reads of the page's queue: the oldest key or press, in the order they
// came, whatever their kind.
// Usage: node --test tests/web/stand_queue_test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import PageQueue from "../../platform/web/lib/queue.js";

const Key = 1, Press = 2, Move = 3, Release = 4;
const J = 106, L = 108;

test("a burst of steps is taken in its order: J x 120 then L x 37 ends 37 steps on", () => {
  const Queue = PageQueue.Make();
  for (let I = 0; I < 120; ++I) PageQueue.Push(Queue, [Key, J, 0, 0]);
  for (let I = 0; I < 37; ++I) PageQueue.Push(Queue, [Key, L, 0, 0]);
  // The race's steps: back stops at the release (0), forward at the end (100).
  let Step = 5;
  for (let Oldest; (Oldest = PageQueue.Oldest(Queue, Key, Press)); ) {
    assert.ok(PageQueue.TakeKey(Queue, Oldest[1], Key, 0));
    Step = Math.min(100, Math.max(0, Step + (Oldest[1] === L ? 1 : -1)));
  }
  assert.equal(Step, 37);
  assert.equal(PageQueue.Waiting(Queue), 0);
});

test("the oldest key or press stays waiting; moves, releases and what was read are passed over", () => {
  const Queue = PageQueue.Make();
  PageQueue.Push(Queue, [Key, 13, 0, 0]);
  PageQueue.Next(Queue);
  PageQueue.Push(Queue, [Release, 0, 5, 5]);
  PageQueue.PushMove(Queue, [Move, 0, 6, 6]);
  assert.equal(PageQueue.Oldest(Queue, Key, Press), null);
  PageQueue.Push(Queue, [Press, 0, 7, 7]);
  PageQueue.Push(Queue, [Key, L, 0, 0]);
  assert.deepEqual(PageQueue.Oldest(Queue, Key, Press), [Press, 0, 7, 7]);
  assert.deepEqual(PageQueue.Oldest(Queue, Key, Press), [Press, 0, 7, 7]);
  assert.equal(PageQueue.Waiting(Queue), 4);
});
