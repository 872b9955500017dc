// Runs inside the game's module before main(): the data folder /save lives in
// the browser's IndexedDB. Its files are read back into memory before the
// game starts, so the first scene finds the progress; every file the game
// writes through its crash-safe save is sent back (Module.slapduelFlushSave,
// called from the game after each save).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var state = Module['slapduelSave'] = { error: '', busy: false, again: false };
  FS.mkdir('/save');
  try {
    FS.mount(IDBFS, {}, '/save');
  } catch (e) {
    state.error = 'the browser storage cannot be opened (' + e + ')';
    return;
  }
  addRunDependency('slapduel-save');
  FS.syncfs(true, function (err) {
    if (err) state.error = 'the browser storage cannot be read (' + (err.message || err) + ')';
    removeRunDependency('slapduel-save');
  });
});

// Sends the folder to IndexedDB. A flush asked for while one is on its way
// runs again when it ends, so the last save always reaches the storage.
Module['slapduelFlushSave'] = function () {
  var state = Module['slapduelSave'];
  if (!state) return;
  if (state.busy) { state.again = true; return; }
  state.busy = true;
  FS.syncfs(false, function (err) {
    state.busy = false;
    if (err) state.error = 'the browser storage refused the save (' + (err.message || err.name || err) + ')';
    else state.flushed = (state.flushed || 0) + 1;
    if (state.again) { state.again = false; Module['slapduelFlushSave'](); }
  });
};
