"use strict";
// The keyboard: keys that type no character by their names in the page, the letters that act by
// their place, the keypad by its physical keys, characters by their code page 866 codes, and F11
// as the page's full screen.
mergeInto(LibraryManager.library, {
  $PageKeyboard__deps: ["$PageInput"],
  $PageKeyboard: {
    // Unicode point to code page 866 code, for typed characters.
    Codes: null,
    // Name in the page to the codes it sends, the first of them -1 when none goes before.
    Named: null,
    // KeyboardEvent.code to the letter sent for it.
    Placed: null,
    Key: 0,
    Listener: null,

    Start: function (Codes, Named, Placed, Key) {
      PageKeyboard.Codes = Codes;
      PageKeyboard.Named = Named;
      PageKeyboard.Placed = Placed;
      PageKeyboard.Key = Key;
      PageKeyboard.Listener = PageKeyboard.OnKey;
      addEventListener("keydown", PageKeyboard.Listener);
    },

    Close: function () {
      if (PageKeyboard.Listener) removeEventListener("keydown", PageKeyboard.Listener);
      PageKeyboard.Listener = null;
    },

    // A held key's auto-repeats that come while a race runs are dropped, but those of the keys
    // a standing race steps by.
    Send: function (Event, Code) {
      if (!Event.repeat || !PageInput.Racing || PageInput.Repeating.has(Code))
        PageInput.Push(PageKeyboard.Key, Code, 0, 0);
    },

    OnKey: function (Event) {
      if (Event.isComposing) return;
      // In a frame that may not go full screen the key stays the browser's, and asks nothing.
      if (Event.key === "F11" && document.fullscreenEnabled) {
        Event.preventDefault();
        if (Event.repeat) return;
        if (document.fullscreenElement)
          document.exitFullscreen().catch(() => {});
        else if (document.documentElement.requestFullscreen)
          document.documentElement.requestFullscreen().catch(() => {});
        return;
      }
      const AltGraph = Event.getModifierState("AltGraph");
      // The letters that act by their place, whatever the layout types there and whatever the
      // case; nothing else is sent for them.
      const Placed = PageKeyboard.Placed.get(Event.code);
      if (Placed !== undefined && !Event.ctrlKey && !Event.metaKey && !Event.altKey && !AltGraph) {
        Event.preventDefault();
        PageKeyboard.Send(Event, Placed.codePointAt(0));
        return;
      }
      // Shortcuts stay the browser's; AltGr types characters.
      if ((Event.ctrlKey || Event.metaKey || Event.altKey) && !AltGraph) return;
      // The keypad by its physical keys, whatever NumLock says.
      const Pad = /^Numpad([0-9])$/.exec(Event.code);
      if (Pad) {
        Event.preventDefault();
        PageKeyboard.Send(Event, Pad[1].codePointAt(0));
      } else if (PageKeyboard.Named.has(Event.key)) {
        Event.preventDefault();
        PageKeyboard.Named.get(Event.key).forEach((Code) => {
          if (Code >= 0) PageKeyboard.Send(Event, Code);
        });
      } else if ([...Event.key].length === 1) {
        const Point = Event.key.codePointAt(0);
        const Code = Point >= 32 && Point < 127 ? Point : PageKeyboard.Codes.get(Point);
        if (Code === undefined) return;
        Event.preventDefault();
        PageKeyboard.Send(Event, Code);
      }
    },
  },

  // Unicode holds the Unicode point of each code page 866 code (0: none); Keys holds Count entries
  // {name of a key in the page, its code, the code sent before it or -1}; Placed holds the letters
  // that act by their place, in lower case. Key is the kind of a key event in the queue.
  OpenKeyboard__deps: ["$PageKeyboard"],
  OpenKeyboard: function (Unicode, Keys, Count, Placed, Key) {
    const Codes = new Map();
    for (let Code = 128; Code < 256; ++Code) {
      const Point = HEAPU32[(Unicode >> 2) + Code];
      if (Point) Codes.set(Point, Code);
    }
    const Named = new Map();
    for (let I = 0; I < Count; ++I) {
      const Entry = (Keys >> 2) + 3 * I;
      Named.set(UTF8ToString(HEAP32[Entry]), [HEAP32[Entry + 2], HEAP32[Entry + 1]]);
    }
    const Letters = [...UTF8ToString(Placed)];
    PageKeyboard.Start(Codes, Named, new Map(Letters.map((L) => ["Key" + L.toUpperCase(), L])),
      Key);
  },
});
