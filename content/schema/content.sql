-- LocalDB006.db: what the game is made of. An app update replaces it, and the syncs keep it fresh.
-- A state is 0 new, 1 in review, 2 live, 3 removed or 4 ready. Times are "yyyy-MM-dd HH:mm:ss".

CREATE TABLE Level (
  id          INTEGER PRIMARY KEY,
  stage_id    INTEGER DEFAULT 0,  -- 0 or less outside the tracks
  sort_order  FLOAT   DEFAULT 0,
  creator     INTEGER DEFAULT 0,
  last_change TEXT,
  state       INTEGER DEFAULT 0,
  leveldata   TEXT,               -- JSON
  uploaded    INTEGER DEFAULT 0,
  difficulty  INTEGER DEFAULT 0,
  live_date   TEXT
);
CREATE INDEX LevelsInStage ON Level (stage_id, sort_order, state);

CREATE TABLE Stage (
  id                       INTEGER PRIMARY KEY,
  title                    TEXT,
  last_change              TEXT,
  state                    INTEGER DEFAULT 0,
  theme_index              INTEGER DEFAULT 0,
  stagedata                TEXT,               -- JSON
  required_score_to_unlock INTEGER DEFAULT 0,
  picker_id                INTEGER DEFAULT 0,  -- 1 the main track, 2 the insane one
  sort_order               FLOAT   DEFAULT 0
);

CREATE TABLE LevelSolution (
  level_id    INTEGER PRIMARY KEY,
  solution    TEXT,  -- compressed JSON; empty for a deleted hint
  last_change TEXT,
  uploaded    INTEGER DEFAULT 0
);

CREATE TABLE app_config (
  prop TEXT PRIMARY KEY,
  val  TEXT
);

CREATE TABLE Localization (
  key TEXT PRIMARY KEY,
  en TEXT, zhHans TEXT, zhHant TEXT, fr TEXT, de TEXT, it TEXT,
  ja TEXT, ko TEXT, pt TEXT, ru TEXT, es TEXT, sv TEXT,
  description TEXT
);
