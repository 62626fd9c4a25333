'use strict';
// The least a page can do to show the cover: fetch the picture, decode it, draw it into a canvas.
(async () => {
  const response = await fetch('cover.bmp');
  const picture = await createImageBitmap(await response.blob());
  document.getElementById('cover').getContext('2d').drawImage(picture, 0, 0);
})();
