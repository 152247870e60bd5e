"use strict";
// The page itself: its address's arguments, its notices, the document's title and language, and
// the canvas with its picture and its state (data-state, which the tests watch). Opening and
// closing the page opens and closes the other libraries' state. Set by page.js on the module
// object: query (the address as the page was opened), restarted (the program runs again after Esc)
// and onEnd.
mergeInto(LibraryManager.library, {
  $PageDocument: {
    Canvas: null,
    Context: null,
    Image: null,
    // The arguments of the address, as "--name=value".
    Arguments: [],

    // What the program does: busy, waiting for input, racing or ended.
    Show: function (State) {
      PageDocument.Canvas.dataset.state = State;
    },
  },

  PageArgumentCount__deps: ["$PageDocument"],
  PageArgumentCount: function () {
    const Arguments = [];
    // The address as the page was opened: the program writes its problem into it after a Draw.
    new URLSearchParams(Module.query !== undefined ? Module.query : location.search)
      .forEach(function (Value, Name) {
        // A restart begins at the start-up screen: the keys were replayed once.
        if (Module.restarted && Name === "keys") return;
        Arguments.push("--" + Name + "=" + Value);
      });
    PageDocument.Arguments = Arguments;
    return Arguments.length;
  },

  PageArgumentSize__deps: ["$PageDocument"],
  PageArgumentSize: function (I) {
    return lengthBytesUTF8(PageDocument.Arguments[I]);
  },

  CopyPageArgument__deps: ["$PageDocument"],
  CopyPageArgument: function (I, Text, Size) {
    stringToUTF8(PageDocument.Arguments[I], Text, Size);
  },

  // Without names the parameter the link under the message leaves out of the address, however
  // the address gives it: a name "x1=5" with the value 9 is the program's x1 of "5=9".
  ShowMessage: function (Text, Lang, Without, Link) {
    document.getElementById("screen").hidden = true;
    document.getElementById("loading").hidden = true;
    document.documentElement.lang = UTF8ToString(Lang);
    const Message = document.getElementById("message");
    Message.textContent = UTF8ToString(Text);
    const Name = UTF8ToString(Without);
    if (Name) {
      const Address = new URL(location.href);
      const Query = Address.searchParams;
      Array.from(Query.keys()).forEach(function (Given) {
        if (Given.split("=")[0] === Name) Query.delete(Given);
      });
      const Anchor = document.createElement("a");
      Anchor.href = Address.href;
      Anchor.textContent = UTF8ToString(Link);
      Message.append(document.createElement("br"), Anchor);
    }
    Message.hidden = false;
  },

  // Once a page, not again when the program starts again after Esc.
  LogNote: function (Text) {
    if (!Module.restarted) console.info(UTF8ToString(Text));
  },

  // Title and Lang (an HTML language tag) are the document's; ScreenName names the canvas for
  // readers, and KeysHelp is the text beside it that says what the keys do. The canvas is
  // 640 x Rows.
  OpenPage__deps: ["$PageDocument", "$PageInput", "$PageSpeech", "$PageTime"],
  OpenPage: function (Rows, Title, Lang, ScreenName, KeysHelp) {
    const Canvas = document.getElementById("screen");
    document.title = UTF8ToString(Title);
    document.documentElement.lang = UTF8ToString(Lang);
    Canvas.setAttribute("aria-label", UTF8ToString(ScreenName));
    document.getElementById("keys-help").textContent = UTF8ToString(KeysHelp);
    PageDocument.Canvas = Canvas;
    PageInput.Open();
    PageSpeech.Open();
    PageTime.Open();
    document.getElementById("loading").hidden = true;
    Canvas.width = 640;
    Canvas.height = Rows;
    Canvas.style.setProperty("--rows", Rows);
    Canvas.hidden = false;
    Canvas.classList.remove("ended");
    PageDocument.Context = Canvas.getContext("2d", { alpha: false });
    PageDocument.Image = PageDocument.Context.createImageData(640, Rows);
    // A page inside another site's page leaves the keyboard where it is until the canvas is used.
    if (window.self === window.top) Canvas.focus({ preventScroll: true, focusVisible: false });
    PageDocument.Show("busy");
  },

  // Rows First to First + Count - 1 of the RGBA picture are new; columns X to X + Width - 1 of
  // them changed.
  ShowRows__deps: ["$PageDocument"],
  ShowRows: function (Pixels, First, Count, X, Width) {
    const Start = Pixels + 640 * 4 * First;
    PageDocument.Image.data.set(HEAPU8.subarray(Start, Start + 640 * 4 * Count), 640 * 4 * First);
    PageDocument.Context.putImageData(PageDocument.Image, 0, 0, X, First, Width, Count);
  },

  ClosePage__deps: ["$PageDocument", "$PageKeyboard", "$PagePointer", "$PageTime", "$PageSpeech"],
  ClosePage: function () {
    PageKeyboard.Close();
    PagePointer.Close();
    PageTime.Close();
    PageSpeech.Cancel();
    PageDocument.Canvas.classList.add("ended");
  },

  MarkBusy__deps: ["$PageDocument"],
  MarkBusy: function () {
    PageDocument.Show("busy");
  },

  // The page says the program ended and starts it again on the next key or click; this run
  // never resumes.
  EndPage__deps: ["$PageDocument", "$Asyncify"],
  EndPage: function (Code) {
    return Asyncify.handleAsync(async () => {
      PageDocument.Show("ended");
      if (Module.onEnd) Module.onEnd(Code);
      await new Promise(() => {});
    });
  },
});
