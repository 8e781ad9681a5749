#!/bin/sh
# Runs one window script from a fresh data folder: run_script.sh PROGRAM DATA_DIR SCRIPT
rm -rf "$2" && exec "$1" --data-dir "$2" --script "$3"
