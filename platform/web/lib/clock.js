"use strict";
// The page's clocks and its turns: the time since the page opened, the time while it was shown,
// which the race reads, and the waits for a display refresh and for the browser's turn.
mergeInto(LibraryManager.library, {
  $PageTime: {
    // Milliseconds the page was hidden before HiddenSince, the time it was last hidden (null while
    // it is shown).
    HiddenTime: 0,
    HiddenSince: null,
    Listener: null,

    Open: function () {
      PageTime.HiddenTime = 0;
      PageTime.HiddenSince = null;
      PageTime.Listener = PageTime.OnVisibility;
      document.addEventListener("visibilitychange", PageTime.Listener);
    },

    Close: function () {
      if (PageTime.Listener) document.removeEventListener("visibilitychange", PageTime.Listener);
      PageTime.Listener = null;
    },

    OnVisibility: function () {
      const Now = performance.now();
      if (document.hidden) {
        if (PageTime.HiddenSince === null) PageTime.HiddenSince = Now;
      } else if (PageTime.HiddenSince !== null) {
        PageTime.HiddenTime += Now - PageTime.HiddenSince;
        PageTime.HiddenSince = null;
      }
    },

    // Milliseconds of the page's time while it was shown: hidden, the page gets no frames, and
    // the race's clock stands still until it is shown again.
    Shown: function () {
      const Now = performance.now();
      const Hidden = PageTime.HiddenSince === null ? 0 : Now - PageTime.HiddenSince;
      return Now - PageTime.HiddenTime - Hidden;
    },
  },

  PageNow: function () {
    return performance.now() / 1000;
  },

  // Seconds of the page's time while it was shown.
  PageClock__deps: ["$PageTime"],
  PageClock: function () {
    return PageTime.Shown() / 1000;
  },

  // Returns at the display refresh at or after Due seconds on PageClock, and no earlier than the
  // next one.
  AwaitRefresh__deps: ["$PageTime", "$PageDocument", "$Asyncify"],
  AwaitRefresh: function (Due) {
    return Asyncify.handleAsync(async () => {
      PageDocument.Show("racing");
      // A page hidden since it opened has had no visibilitychange: its hidden time begins with
      // the race, so that the start-up's calibration measured the time it took.
      if (document.hidden && PageTime.HiddenSince === null) PageTime.HiddenSince = performance.now();
      do
        await new Promise((Resolve) => requestAnimationFrame(Resolve));
      while (PageTime.Shown() < Due * 1000);
    });
  },

  // Gives the browser its turn (input, timers, painting) and comes back at once.
  AwaitTurn__deps: ["$Asyncify"],
  AwaitTurn: function () {
    return Asyncify.handleAsync(async () => {
      await new Promise((Resolve) => {
        const Channel = new MessageChannel();
        Channel.port1.onmessage = Resolve;
        Channel.port2.postMessage(0);
      });
    });
  },
});
