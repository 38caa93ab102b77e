-- PlayerDB.db: what belongs to the player. It is copied once, empty, and never replaced.

CREATE TABLE LevelStats (
  level_id          INTEGER PRIMARY KEY,
  unlocked          INTEGER DEFAULT 0,
  solved            INTEGER DEFAULT 0,
  solution_unlocked INTEGER DEFAULT 0,
  p1                INTEGER DEFAULT 0,
  p2                INTEGER DEFAULT 0,
  p3                INTEGER DEFAULT 0,
  time_spent        INTEGER DEFAULT 0,  -- seconds
  restarts          INTEGER DEFAULT 0,
  solved_times      INTEGER DEFAULT 0,
  stars             INTEGER DEFAULT 0,
  uploaded          INTEGER DEFAULT 0   -- 0 while an upload is due
);

-- The server's time of the last sync of each kind.
CREATE TABLE Version (
  name        TEXT PRIMARY KEY,
  last_change TEXT
);

CREATE TABLE LevelFeedback (
  id            INTEGER PRIMARY KEY,
  user_id       INTEGER DEFAULT 0,
  leveL_id      INTEGER DEFAULT 0,
  comment       TEXT,
  date          TEXT,
  from_username TEXT,
  unread        INTEGER DEFAULT 0
);

-- Keyed by both, since a level holds several coins as well as its daily reward.
CREATE TABLE CollectedCoin (
  level_id INTEGER,
  coin_id  INTEGER,  -- the coin's obstacle index; -1 is the level's daily reward
  PRIMARY KEY (level_id, coin_id)
);
