"use strict";
// The polite live region that tells screen readers the program's announcements.
mergeInto(LibraryManager.library, {
  $PageSpeech: {
    // When the last text was told, and the timer of a text that waits to be.
    SaidAt: 0,
    Later: null,

    Open: function () {
      PageSpeech.SaidAt = -Infinity;
      PageSpeech.Later = null;
    },

    // A text waiting to be told is not.
    Cancel: function () {
      clearTimeout(PageSpeech.Later);
      PageSpeech.Later = null;
    },
  },

  // The live region tells readers Text; an Often text waits until a second has passed since the
  // last one told, and a newer text replaces it meanwhile.
  Say__deps: ["$PageSpeech"],
  Say: function (Text, Often) {
    const Line = UTF8ToString(Text);
    const Tell = function () {
      PageSpeech.Later = null;
      PageSpeech.SaidAt = performance.now();
      document.getElementById("spoken").textContent = Line;
    };
    PageSpeech.Cancel();
    const Wait = Often ? PageSpeech.SaidAt + 1000 - performance.now() : 0;
    if (Wait > 0)
      PageSpeech.Later = setTimeout(Tell, Wait);
    else
      Tell();
  },
});
