// Registers the worker that keeps the site for use with the network off (service-worker.js).
// Browsers offer service workers only on HTTPS pages and on the local machine; elsewhere the page
// works as long as the network does.
"use strict";

if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("service-worker.js").catch((error) => {
    console.warn("Corvuline will not work offline:", error.message);
  });
}
