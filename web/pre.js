// Runs inside the game's module before main(): the data folder /save lives in
// the browser's IndexedDB. Its files are read back into memory before the
// game starts, so the first scene finds the progress; every file the game
// writes through its crash-safe save is sent back (Module.slapduelFlushSave,
// called from the game after each save).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var state = Module['slapduelSave'] = { error: '', busy: false, again: false };
  FS.mkdir('/save');
  var idb = null;
  try { idb = typeof indexedDB != 'undefined' ? indexedDB : window.indexedDB; } catch (e) { idb = null; }
  if (!idb) {
    // The folder stays in memory only.
    state.error = 'this browser gives the page no storage (IndexedDB)';
    return;
  }
  try {
    FS.mount(IDBFS, {}, '/save');
  } catch (e) {
    state.error = 'the browser storage cannot be opened (' + e + ')';
    return;
  }
  state.mounted = true;
  addRunDependency('slapduel-save');
  var done = function (err) {
    if (err) state.error = 'the browser storage cannot be read (' + (err.message || err) + ')';
    removeRunDependency('slapduel-save');
  };
  try { FS.syncfs(true, done); } catch (e) { done(e); }
});

// Sends the folder to IndexedDB. A flush asked for while one is on its way
// runs again when it ends, so the last save always reaches the storage.
Module['slapduelFlushSave'] = function () {
  var state = Module['slapduelSave'];
  if (!state || !state.mounted) return;
  if (state.busy) { state.again = true; return; }
  state.busy = true;
  var done = function (err) {
    state.busy = false;
    if (err) state.error = state.error || 'the browser storage refused the save (' + (err.message || err.name || err) + ')';
    else state.flushed = (state.flushed || 0) + 1;
    if (state.again) { state.again = false; Module['slapduelFlushSave'](); }
  };
  try { FS.syncfs(false, done); } catch (e) { done(e); }
};

// Browsers keep sound off until the player touches the page, and on phones
// only the end of a touch (not its start) counts: every audio context the
// game opens is resumed at the first such gesture.
(function () {
  if (typeof window === 'undefined' || !(window.AudioContext || window.webkitAudioContext)) return;
  var contexts = [];
  var Original = window.AudioContext || window.webkitAudioContext;
  function Tracked(options) {
    var ctx = new Original(options);
    contexts.push(ctx);
    return ctx;
  }
  Tracked.prototype = Original.prototype;
  window.AudioContext = Tracked;
  if (window.webkitAudioContext) window.webkitAudioContext = Tracked;
  function unlock() {
    var waiting = contexts.filter(function (c) { return c.state === 'suspended'; });
    waiting.forEach(function (c) { c.resume(); });
    Module['slapduelSoundUnlocked'] = contexts.length > 0;
    if (contexts.length > 0) ['touchend', 'pointerup', 'keydown', 'click'].forEach(function (type) {
      document.removeEventListener(type, unlock, true);
    });
  }
  ['touchend', 'pointerup', 'keydown', 'click'].forEach(function (type) {
    document.addEventListener(type, unlock, true);
  });
})();
