'use strict';
navigator.serviceWorker?.register('service-worker.js');
