"use strict";
// The pointer on the canvas, mouse and finger alike: one primary pointer at a time, its press,
// drag and release in framebuffer pixels; a second pointer down meanwhile (a pinch or a spread)
// calls the press off.
mergeInto(LibraryManager.library, {
  $PagePointer__deps: ["$PageInput"],
  $PagePointer: {
    Canvas: null,
    // Kinds of the queue's pointer events.
    Press: 0,
    Move: 0,
    Release: 0,
    Cancel: 0,
    // The id of the pointer that is down, or null.
    Held: null,
    Listeners: [],

    Start: function (Canvas, Press, Move, Release, Cancel) {
      Object.assign(PagePointer, { Canvas, Press, Move, Release, Cancel, Held: null });
      const Focus = () => PagePointer.Focus();
      PagePointer.Listeners = [
        [window, "pointerdown", Focus], [Canvas, "pointerdown", PagePointer.OnPress],
        [Canvas, "pointermove", PagePointer.OnMove], [Canvas, "pointerup", PagePointer.OnRelease],
        [Canvas, "pointercancel", PagePointer.OnRelease],
      ];
      PagePointer.Listeners.forEach((L) => L[0].addEventListener(L[1], L[2]));
    },

    Close: function () {
      PagePointer.Listeners.forEach((L) => L[0].removeEventListener(L[1], L[2]));
      PagePointer.Listeners = [];
    },

    // The focus a press gives shows no ring, even where the keyboard had brought one.
    Focus: function () {
      const Canvas = PagePointer.Canvas;
      if (Canvas.matches(":focus-visible")) Canvas.blur();
      Canvas.focus({ preventScroll: true, focusVisible: false });
    },

    // CSS pixels of the scaled canvas as framebuffer pixels, held to the screen during a drag.
    Place: function (Event) {
      const Canvas = PagePointer.Canvas;
      const Box = Canvas.getBoundingClientRect();
      const X = Math.floor((Event.clientX - Box.left) * Canvas.width / Box.width);
      const Y = Math.floor((Event.clientY - Box.top) * Canvas.height / Box.height);
      return [Math.min(Math.max(X, 0), Canvas.width - 1),
        Math.min(Math.max(Y, 0), Canvas.height - 1)];
    },

    OnPress: function (Event) {
      if (PagePointer.Held !== null && Event.pointerId !== PagePointer.Held) {
        PagePointer.Held = null;
        PageInput.Push(PagePointer.Cancel, 0, ...PagePointer.Place(Event));
        return;
      }
      if (!Event.isPrimary || Event.button !== 0 || PagePointer.Held !== null) return;
      Event.preventDefault();
      PagePointer.Focus();
      PagePointer.Canvas.setPointerCapture(Event.pointerId);
      PagePointer.Held = Event.pointerId;
      PageInput.Push(PagePointer.Press, 0, ...PagePointer.Place(Event));
    },

    OnMove: function (Event) {
      if (Event.pointerId !== PagePointer.Held) return;
      PageInput.PushMove(PagePointer.Move, ...PagePointer.Place(Event));
    },

    OnRelease: function (Event) {
      if (Event.pointerId !== PagePointer.Held) return;
      PagePointer.Held = null;
      PageInput.Push(PagePointer.Release, 0, ...PagePointer.Place(Event));
    },
  },

  // Press, Move, Release and Cancel are the kinds of the queue's pointer events.
  OpenPointer__deps: ["$PagePointer", "$PageDocument"],
  OpenPointer: function (Press, Move, Release, Cancel) {
    PagePointer.Start(PageDocument.Canvas, Press, Move, Release, Cancel);
  },
});
