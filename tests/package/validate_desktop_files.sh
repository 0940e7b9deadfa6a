#!/usr/bin/env bash
# The menu entry and the software-centre description pass their validators.
set -euo pipefail
assets=$1
desktop-file-validate "$assets/mensora.desktop"
appstreamcli validate --no-net "$assets/example.quillon.Mensora.metainfo.xml"
