#!/usr/bin/python3
"""Runs Orca, the screen reader, writing each line that it speaks to a log as it speaks it.

    orca_speech_log.py LOG [ORCA OPTIONS...]

Orca's own --debug-file is block-buffered and logs everything at its finest level; here the
log is opened line-buffered at the level of the speech lines ("SPEECH OUTPUT: '...'"), so
that a check can read what was spoken at once. The process is named lunarconv-orca, not
orca: Orca refuses to start beside another Orca of the same user and would end one on
--replace, and this one must neither be stopped by nor stop a screen reader of the user.
"""

import runpy
import sys

ORCA = "/usr/bin/orca"
PROCESS_NAME = "lunarconv-orca"


def main():
    log_path, options = sys.argv[1], sys.argv[2:]
    launcher = runpy.run_path(ORCA, run_name="orca_launcher")["main"].__globals__
    debug = launcher["debug"]
    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")
    set_process_name = launcher["setProcessName"]
    launcher["setProcessName"] = lambda _name: set_process_name(PROCESS_NAME)
    launcher["otherOrcas"] = lambda: []
    sys.argv = [ORCA, *options]
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main())
