"use strict";
// What the page hands on: the screen as a downloaded picture, and the problem in its address.
mergeInto(LibraryManager.library, {
  $PageShare: {
    // The object URL of the last picture downloaded, revoked when the next one is made.
    PictureAddress: null,
    // The CRC-32 of each byte value, as PNG's chunks use it; made on the first picture.
    CrcTable: null,

    Crc: function (Bytes) {
      if (!PageShare.CrcTable) {
        PageShare.CrcTable = new Uint32Array(256);
        for (let N = 0; N < 256; ++N) {
          let C = N;
          for (let K = 0; K < 8; ++K) C = C & 1 ? 0xEDB88320 ^ (C >>> 1) : C >>> 1;
          PageShare.CrcTable[N] = C;
        }
      }
      let C = 0xFFFFFFFF;
      for (const Byte of Bytes) C = PageShare.CrcTable[(C ^ Byte) & 0xFF] ^ (C >>> 8);
      return (C ^ 0xFFFFFFFF) >>> 0;
    },

    // A PNG chunk: the length of Data, Type (four letters), Data and the CRC of type and data.
    Chunk: function (Type, Data) {
      const Chunk = new Uint8Array(12 + Data.length);
      const View = new DataView(Chunk.buffer);
      View.setUint32(0, Data.length);
      for (let I = 0; I < 4; ++I) Chunk[4 + I] = Type.charCodeAt(I);
      Chunk.set(Data, 8);
      View.setUint32(8 + Data.length, PageShare.Crc(Chunk.subarray(4, 8 + Data.length)));
      return Chunk;
    },

    // A promise of the 8-bit palette PNG, as a Blob, of Rows (Height rows, each its filter byte 0
    // and Width palette numbers) in the 16 colours of Palette (red, green, blue each), deflated
    // into a zlib stream by the browser's own compressor.
    PalettePng: async function (Rows, Width, Height, Palette) {
      const Header = new Uint8Array(13);
      const View = new DataView(Header.buffer);
      View.setUint32(0, Width);
      View.setUint32(4, Height);
      Header.set([8, 3, 0, 0, 0], 8); // 8 bits, palette; deflate, no filtering, no interlace
      const Deflated = new Uint8Array(await new Response(new Blob([Rows]).stream()
        .pipeThrough(new CompressionStream("deflate"))).arrayBuffer());
      const Signature = new Uint8Array([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]);
      return new Blob([Signature, PageShare.Chunk("IHDR", Header),
        PageShare.Chunk("PLTE", Palette), PageShare.Chunk("IDAT", Deflated),
        PageShare.Chunk("IEND", new Uint8Array(0))], { type: "image/png" });
    },
  },

  // The Height rows of Width palette numbers at Pixels (the low four bits of each byte) as a
  // palette PNG in the 16 colours at Palette, downloaded as a file named Name. The pixels are read
  // at once; the file follows when the browser has compressed them. 1 when the page stands in a
  // sandboxed frame (a frame of no origin), which lets the download through only with
  // allow-downloads, and no event tells which; else 0.
  DownloadScreen__deps: ["$PageShare"],
  DownloadScreen: function (Pixels, Width, Height, Palette, Name) {
    const Rows = new Uint8Array((Width + 1) * Height);
    for (let Y = 0; Y < Height; ++Y) {
      const From = Pixels + Y * Width, To = Y * (Width + 1) + 1;
      for (let X = 0; X < Width; ++X) Rows[To + X] = HEAPU8[From + X] & 15;
    }
    const Colours = HEAPU8.slice(Palette, Palette + 48);
    const FileName = UTF8ToString(Name);
    const Sandboxed = window.self !== window.top && self.origin === "null";
    PageShare.PalettePng(Rows, Width, Height, Colours).then((Picture) => {
      if (PageShare.PictureAddress) URL.revokeObjectURL(PageShare.PictureAddress);
      PageShare.PictureAddress = URL.createObjectURL(Picture);
      const Link = document.createElement("a");
      Link.href = PageShare.PictureAddress;
      Link.download = FileName;
      Link.click();
    });
    return Sandboxed ? 1 : 0;
  },

  // The address shows the problem drawn, and on the own path's screen its drawn path, so that a
  // copy of it opens the same; the other parameters stay, the keys go, and no entry is added to
  // the history.
  ShowProblemInAddress: function (X1, Y1, V0, OwnPath, Path) {
    try {
      const Address = new URL(location.href);
      const Query = Address.searchParams;
      Query.delete("keys");
      Query.set("x1", UTF8ToString(X1));
      Query.set("y1", UTF8ToString(Y1));
      Query.set("v0", UTF8ToString(V0));
      const Corners = UTF8ToString(Path);
      if (OwnPath === 0) Query.delete("own");
      else Query.set("own", "1");
      if (Corners === "") Query.delete("path");
      else Query.set("path", Corners);
      history.replaceState(history.state, "", Address.href);
    } catch {
      // A sandboxed frame may not change its address; the program goes on all the same.
    }
  },
});
