"""Runs lunarconv-cli for the command's tests: LUNARCONV_CLI names the program (ctest sets it)."""
import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def cli():
    program = os.environ.get("LUNARCONV_CLI")
    if not program:
        pytest.fail("LUNARCONV_CLI must name the lunarconv-cli to test (ctest -R cli. sets it)")

    def run(*arguments, stdin=b"", timeout=60):
        return subprocess.run([program, *arguments], input=stdin, capture_output=True, timeout=timeout,
                              check=False)

    run.program = program
    return run
