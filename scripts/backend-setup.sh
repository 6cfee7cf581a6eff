#!/usr/bin/env bash
# Prepares a CouchDB-compatible server (Apache CouchDB 3, a CouchDB cluster behind one address, or
# pouchdb-server) for the game: the databases, who may write what (validation design documents), who may
# read them (_security) and the index the leaderboards are ranked on. Safe to run again: what exists is
# brought up to date, nothing is removed.
#
#   COUCHDB_USER=admin COUCHDB_PASSWORD=... scripts/backend-setup.sh https://couch.example.org:6984
#
# The server admin's name and password come from the environment only, never from the command line, and
# reach curl on its standard input, so they never show in a process list. Plain http is refused for
# anything but this machine unless BACKEND_ALLOW_INSECURE=1 is set.
set -euo pipefail

usage() {
  echo "usage: COUCHDB_USER=NAME COUCHDB_PASSWORD=PASSWORD $0 URL" >&2
  exit 2
}

[ $# -eq 1 ] || usage
URL="${1%/}"
: "${COUCHDB_USER:?COUCHDB_USER must name the server admin}"
: "${COUCHDB_PASSWORD:?COUCHDB_PASSWORD must hold the server admin password}"

# True when the http address names this machine: localhost, 127.x.x.x or [::1].
is_loopback() {
  local host="${1#http://}"
  host="${host%%[/?#]*}"
  host="${host##*@}"
  case "$host" in
    \[::1\] | \[::1\]:*) return 0 ;;
  esac
  host="${host%:*}"
  [ "$host" = localhost ] || [[ "$host" =~ ^127\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}$ ]]
}

case "$URL" in
  https://*) ;;
  http://*)
    if ! is_loopback "$URL" && [ "${BACKEND_ALLOW_INSECURE:-0}" != 1 ]; then
      echo "backend-setup: refusing to send the admin password over plain http to $URL;" \
        "use https (or set BACKEND_ALLOW_INSECURE=1 on a trusted network)" >&2
      exit 1
    fi
    ;;
  *) usage ;;
esac

# The credentials as a curl config line, with the characters curl's config syntax treats specially escaped.
credentials() {
  local pair="$COUCHDB_USER:$COUCHDB_PASSWORD"
  pair="${pair//\\/\\\\}"
  pair="${pair//\"/\\\"}"
  printf 'user = "%s"\n' "$pair"
}

fail() {
  echo "backend-setup: $*" >&2
  exit 1
}

# One request as the admin: METHOD PATH [BODY]. Sets BODY to the answer's body and STATUS to its code.
BODY=""
STATUS=0
request() {
  local method="$1" path="$2" data="${3:-}" out
  local args=(--silent --show-error --max-time 30 -X "$method" -H 'Content-Type: application/json'
    -H 'Accept: application/json' --write-out '\n%{http_code}' -K -)
  if [ -n "$data" ]; then
    args+=(--data-binary "$data")
  fi
  if ! out="$(credentials | curl "${args[@]}" "$URL$path")"; then
    fail "no answer from $URL$path"
  fi
  STATUS="${out##*$'\n'}"
  BODY="${out%$'\n'*}"
}

request GET /_session
case "$BODY" in
  *'"_admin"'*) ;;
  *) fail "the server does not take $COUCHDB_USER as its admin (HTTP $STATUS)" ;;
esac

ensure_database() {
  local db="$1"
  request PUT "/$db"
  case "$STATUS" in
    201 | 202 | 412) ;;
    *) fail "cannot create the database $db (HTTP $STATUS)" ;;
  esac
  # Members and admins empty: every account may read and, as the validation below allows, write.
  request PUT "/$db/_security" '{"admins":{"names":[],"roles":[]},"members":{"names":[],"roles":[]}}'
  [ "$STATUS" = 200 ] || fail "cannot set who may use the database $db (HTTP $STATUS)"
  echo "backend-setup: database $db ready"
}

# Writes the design document _design/brannok of the database with the validation function, replacing the
# one an earlier run left.
ensure_validation() {
  local db="$1" function="$2" revision="" body
  request GET "/$db/_design/brannok"
  if [ "$STATUS" = 200 ] && [[ "$BODY" =~ \"_rev\"\ *:\ *\"([^\"]+)\" ]]; then
    revision="${BASH_REMATCH[1]}"
  fi
  body="{\"validate_doc_update\": \"$function\""
  if [ -n "$revision" ]; then
    body+=", \"_rev\": \"$revision\""
  fi
  body+="}"
  request PUT "/$db/_design/brannok" "$body"
  case "$STATUS" in
    201 | 202) echo "backend-setup: $db accepts only the writes the game makes" ;;
    *) fail "cannot write the validation of $db (HTTP $STATUS)" ;;
  esac
}

# The validation functions (JavaScript, kept on one line each inside a JSON string). A writer is a server
# admin, an account given the role brannok_shared (the backendUser setting of servers without sign-up), or
# a player, who may write only their own save and scores.
PRIVILEGED="var privileged = userCtx.roles.indexOf('_admin') !== -1 || userCtx.roles.indexOf('brannok_shared') !== -1;"
SIGNED_IN="if (!privileged && !userCtx.name) { throw({unauthorized: 'sign in first'}); }"

USERS_VALIDATION="function (newDoc, oldDoc, userCtx) { $PRIVILEGED $SIGNED_IN \
if (!privileged && newDoc._id !== userCtx.name) { throw({forbidden: 'a save is written only by its own player'}); } }"

LEADERBOARDS_VALIDATION="function (newDoc, oldDoc, userCtx) { $PRIVILEGED $SIGNED_IN \
if (!privileged && ((oldDoc && oldDoc.player !== userCtx.name) || (!newDoc._deleted && newDoc.player !== userCtx.name))) { \
throw({forbidden: 'a score is written only by its own player'}); } \
if (newDoc._deleted) { return; } \
if (typeof newDoc.player !== 'string' || typeof newDoc.board !== 'string' || newDoc._id !== newDoc.player + '-' + newDoc.board) { \
throw({forbidden: 'a score is {player, board, score} under the id player-board'}); } \
if (typeof newDoc.score !== 'number' || newDoc.score % 1 !== 0 || newDoc.score < 0 || newDoc.score > 2147483647) { \
throw({forbidden: 'a score is a whole number from 0 to 2147483647'}); } }"

# Events and reports are only ever added, and hold exactly the fields the game sends: nothing that names
# a player.
added_only() {
  local fields="$1" check="$2"
  printf '%s' "function (newDoc, oldDoc, userCtx) { $PRIVILEGED $SIGNED_IN \
if (userCtx.roles.indexOf('_admin') !== -1) { return; } \
if (oldDoc || newDoc._deleted) { throw({forbidden: 'these documents are only added'}); } \
var keys = Object.keys(newDoc).filter(function (key) { return key.charAt(0) !== '_'; }).sort().join(','); \
if (keys !== '$fields' || !($check)) { throw({forbidden: 'expected the fields $fields and nothing else'}); } }"
}
EVENTS_VALIDATION="$(added_only 'name,time' \
  "typeof newDoc.name === 'string' && newDoc.name.length <= 64 && typeof newDoc.time === 'number'")"
REPORTS_VALIDATION="$(added_only 'screen,step,time,version,what' \
  "typeof newDoc.screen === 'string' && newDoc.screen.length <= 100 && typeof newDoc.step === 'string' && newDoc.step.length <= 100 && typeof newDoc.what === 'string' && newDoc.what.length <= 4000 && typeof newDoc.version === 'string' && newDoc.version.length <= 40 && typeof newDoc.time === 'number'")"

SETTINGS_VALIDATION="function (newDoc, oldDoc, userCtx) { \
if (userCtx.roles.indexOf('_admin') === -1) { throw({forbidden: 'only the operators publish settings'}); } }"

for db in users leaderboards events reports settings; do
  ensure_database "$db"
done
ensure_validation users "$USERS_VALIDATION"
ensure_validation leaderboards "$LEADERBOARDS_VALIDATION"
ensure_validation events "$EVENTS_VALIDATION"
ensure_validation reports "$REPORTS_VALIDATION"
ensure_validation settings "$SETTINGS_VALIDATION"

request POST /leaderboards/_index \
  '{"index": {"fields": ["board", "score"]}, "name": "by-board-score", "ddoc": "scores", "type": "json"}'
case "$STATUS" in
  200 | 201) echo "backend-setup: leaderboards are ranked on (board, score)" ;;
  *) fail "cannot create the leaderboards' index (HTTP $STATUS)" ;;
esac
echo "backend-setup: done"
