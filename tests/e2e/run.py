#!/usr/bin/env python3
"""Runs real-window scenario modules: run.py --korva EXE --out DIR MODULE..."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

harness.main()
