"use strict";
// What the page hands on: the screen as a downloaded picture, and the problem in its address.
mergeInto(LibraryManager.library, {
  $PageShare: {
    // The object URL of the last picture downloaded, revoked when the next one is made.
    PictureAddress: null,
  },

  // The Size bytes of a PNG file at Png in the program's memory, as a file named Name, through
  // the browser's downloads.
  DownloadScreen__deps: ["$PageShare"],
  DownloadScreen: function (Png, Size, Name) {
    const Picture = new Blob([HEAPU8.slice(Png, Png + Size)], { type: "image/png" });
    if (PageShare.PictureAddress) URL.revokeObjectURL(PageShare.PictureAddress);
    PageShare.PictureAddress = URL.createObjectURL(Picture);
    const Link = document.createElement("a");
    Link.href = PageShare.PictureAddress;
    Link.download = UTF8ToString(Name);
    Link.click();
  },

  // The address shows the problem drawn, so that a copy of it opens the same; the other
  // parameters stay, the keys go, and no entry is added to the history.
  ShowProblemInAddress: function (X1, Y1, V0) {
    try {
      const Address = new URL(location.href);
      const Query = Address.searchParams;
      Query.delete("keys");
      Query.set("x1", UTF8ToString(X1));
      Query.set("y1", UTF8ToString(Y1));
      Query.set("v0", UTF8ToString(V0));
      history.replaceState(history.state, "", Address.href);
    } catch {
      // A sandboxed frame may not change its address; the program goes on all the same.
    }
  },
});
