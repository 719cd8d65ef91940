-- Part numbers, controllers and specifications the result page shows, derived from each row's
-- own columns so that they hold for whatever rows the family files insert.
--
-- Part-number conventions of the catalogue (the same as the families of the other types):
--   Combination          actuator alone                  Model_No
--   Combination<k>       actuator alone for controller k Model_No (the actuator's number does
--                                                        not change with its controller)
--   Component<k>         set with controller k           Model_No || '-' || code, followed by
--                                                        '-[Power_supply_voltage_Model]' where
--                                                        the controller depends on the voltage
--   Controller_<k>_No    controller k alone              code || '[V]-' || Size_DB (voltage
--                                                        code) or code || '-[M]' (model number)
--   Controller_<k>_Photo code || '.jpg'
--   Controller_<k>_Name_Japanese code, the join key of 20_controllers.sql

-- Types 1 and 4 -----------------------------------------------------------------------------

-- A family sold for two supply voltages gets a controller per voltage: its controller numbers
-- carry the voltage code.
UPDATE Actuator SET Power_supply_voltage_Model = 'V'
 WHERE TypeID IN (1, 4) AND trim(ifnull(Power_supply_voltage_Model, '')) = ''
   AND instr(Power_supply_voltage, ';') > 0;

-- The five controllers of the rod types, in the order the system picture knows them; the part
-- numbers are derived below from the photos.
UPDATE Actuator SET
    Combination = NULL,
    Controller_1_Photo = 'RUBO6.jpg', Controller_1_Name_Japanese = NULL, Controller_1_No = NULL,
    Combination1 = NULL, Component1 = NULL,
    Controller_2_Photo = 'RUBK6.jpg', Controller_2_Name_Japanese = NULL, Controller_2_No = NULL,
    Combination2 = NULL, Component2 = NULL,
    Controller_3_Photo = 'RUBK1.jpg', Controller_3_Name_Japanese = NULL, Controller_3_No = NULL,
    Combination3 = NULL, Component3 = NULL,
    Controller_4_Photo = 'RUBKO.jpg', Controller_4_Name_Japanese = NULL, Controller_4_No = NULL,
    Combination4 = NULL, Component4 = NULL,
    Controller_5_Photo = 'RUBKDG.jpg', Controller_5_Name_Japanese = NULL, Controller_5_No = NULL,
    Combination5 = NULL, Component5 = NULL
 WHERE TypeID IN (1, 4);

-- Specifications by size (Size_DB 16 .. 40, in mm) and motor type (0 stepper: one power figure;
-- otherwise horizontal/vertical figures). Values a family file already gives are kept.
UPDATE Actuator SET
    Power_rated = ifnull(nullif(trim(Power_rated), ''),
        CASE WHEN d.motor = 0 THEN printf('%d', d.s) ELSE printf('%d/%d', d.s, d.s + d.s / 2) END),
    Power_stand_by = ifnull(nullif(trim(Power_stand_by), ''),
        CASE WHEN d.motor = 0 THEN printf('%d', d.s / 4)
             ELSE printf('%d/%d', d.s / 5, d.s / 4) END),
    Power_instantaneous = ifnull(Power_instantaneous, d.s * 3.0),
    Repeatability = ifnull(nullif(trim(Repeatability), ''),
        CASE WHEN ifnull(Feed_screw_lead, 0) >= 10 THEN '0.02' ELSE '0.01' END),
    m_Main_body = ifnull(m_Main_body, round(0.2 + d.s * 0.03 + Stroke * 0.002, 2)),
    PDF_Name_Japanese = ifnull(nullif(trim(PDF_Name_Japanese), ''),
        CASE TypeID WHEN 1 THEN 'RUX_japanese.pdf' ELSE 'RUXR_japanese.pdf' END),
    Guide_ID = ifnull(Guide_ID, 1),
    Drive_ID = ifnull(Drive_ID, 2)
  FROM (SELECT ID AS rowId, Motor_type_ID AS motor,
               CASE WHEN CAST(Size_DB AS INTEGER) > 0 THEN CAST(Size_DB AS INTEGER) ELSE 20 END AS s
          FROM Actuator) AS d
 WHERE Actuator.ID = d.rowId AND TypeID IN (1, 4);

-- Every type --------------------------------------------------------------------------------

-- Controller columns a row leaves empty follow from its photo: the code is the photo name
-- before its first ".".
UPDATE Actuator SET
    Controller_1_Name_Japanese = ifnull(nullif(trim(Controller_1_Name_Japanese), ''), d.code),
    Combination1 = ifnull(nullif(trim(Combination1), ''), Model_No),
    Component1 = ifnull(nullif(trim(Component1), ''), Model_No || '-' || d.code
        || CASE WHEN d.voltage THEN '-[Power_supply_voltage_Model]' ELSE '' END),
    Controller_1_No = ifnull(nullif(trim(Controller_1_No), ''),
        CASE WHEN d.voltage THEN d.code || '[V]-' || Size_DB ELSE d.code || '-[M]' END)
  FROM (SELECT ID AS rowId,
               substr(trim(Controller_1_Photo), 1,
                      instr(trim(Controller_1_Photo), '.') - 1) AS code,
               trim(ifnull(Power_supply_voltage_Model, '')) <> '' AS voltage
          FROM Actuator WHERE instr(trim(ifnull(Controller_1_Photo, '')), '.') > 1) AS d
 WHERE Actuator.ID = d.rowId;

UPDATE Actuator SET
    Controller_2_Name_Japanese = ifnull(nullif(trim(Controller_2_Name_Japanese), ''), d.code),
    Combination2 = ifnull(nullif(trim(Combination2), ''), Model_No),
    Component2 = ifnull(nullif(trim(Component2), ''), Model_No || '-' || d.code
        || CASE WHEN d.voltage THEN '-[Power_supply_voltage_Model]' ELSE '' END),
    Controller_2_No = ifnull(nullif(trim(Controller_2_No), ''),
        CASE WHEN d.voltage THEN d.code || '[V]-' || Size_DB ELSE d.code || '-[M]' END)
  FROM (SELECT ID AS rowId,
               substr(trim(Controller_2_Photo), 1,
                      instr(trim(Controller_2_Photo), '.') - 1) AS code,
               trim(ifnull(Power_supply_voltage_Model, '')) <> '' AS voltage
          FROM Actuator WHERE instr(trim(ifnull(Controller_2_Photo, '')), '.') > 1) AS d
 WHERE Actuator.ID = d.rowId;

UPDATE Actuator SET
    Controller_3_Name_Japanese = ifnull(nullif(trim(Controller_3_Name_Japanese), ''), d.code),
    Combination3 = ifnull(nullif(trim(Combination3), ''), Model_No),
    Component3 = ifnull(nullif(trim(Component3), ''), Model_No || '-' || d.code
        || CASE WHEN d.voltage THEN '-[Power_supply_voltage_Model]' ELSE '' END),
    Controller_3_No = ifnull(nullif(trim(Controller_3_No), ''),
        CASE WHEN d.voltage THEN d.code || '[V]-' || Size_DB ELSE d.code || '-[M]' END)
  FROM (SELECT ID AS rowId,
               substr(trim(Controller_3_Photo), 1,
                      instr(trim(Controller_3_Photo), '.') - 1) AS code,
               trim(ifnull(Power_supply_voltage_Model, '')) <> '' AS voltage
          FROM Actuator WHERE instr(trim(ifnull(Controller_3_Photo, '')), '.') > 1) AS d
 WHERE Actuator.ID = d.rowId;

UPDATE Actuator SET
    Controller_4_Name_Japanese = ifnull(nullif(trim(Controller_4_Name_Japanese), ''), d.code),
    Combination4 = ifnull(nullif(trim(Combination4), ''), Model_No),
    Component4 = ifnull(nullif(trim(Component4), ''), Model_No || '-' || d.code
        || CASE WHEN d.voltage THEN '-[Power_supply_voltage_Model]' ELSE '' END),
    Controller_4_No = ifnull(nullif(trim(Controller_4_No), ''),
        CASE WHEN d.voltage THEN d.code || '[V]-' || Size_DB ELSE d.code || '-[M]' END)
  FROM (SELECT ID AS rowId,
               substr(trim(Controller_4_Photo), 1,
                      instr(trim(Controller_4_Photo), '.') - 1) AS code,
               trim(ifnull(Power_supply_voltage_Model, '')) <> '' AS voltage
          FROM Actuator WHERE instr(trim(ifnull(Controller_4_Photo, '')), '.') > 1) AS d
 WHERE Actuator.ID = d.rowId;

UPDATE Actuator SET
    Controller_5_Name_Japanese = ifnull(nullif(trim(Controller_5_Name_Japanese), ''), d.code),
    Combination5 = ifnull(nullif(trim(Combination5), ''), Model_No),
    Component5 = ifnull(nullif(trim(Component5), ''), Model_No || '-' || d.code
        || CASE WHEN d.voltage THEN '-[Power_supply_voltage_Model]' ELSE '' END),
    Controller_5_No = ifnull(nullif(trim(Controller_5_No), ''),
        CASE WHEN d.voltage THEN d.code || '[V]-' || Size_DB ELSE d.code || '-[M]' END)
  FROM (SELECT ID AS rowId,
               substr(trim(Controller_5_Photo), 1,
                      instr(trim(Controller_5_Photo), '.') - 1) AS code,
               trim(ifnull(Power_supply_voltage_Model, '')) <> '' AS voltage
          FROM Actuator WHERE instr(trim(ifnull(Controller_5_Photo, '')), '.') > 1) AS d
 WHERE Actuator.ID = d.rowId;

UPDATE Actuator SET
    Controller_6_Name_Japanese = ifnull(nullif(trim(Controller_6_Name_Japanese), ''), d.code),
    Combination6 = ifnull(nullif(trim(Combination6), ''), Model_No),
    Component6 = ifnull(nullif(trim(Component6), ''), Model_No || '-' || d.code
        || CASE WHEN d.voltage THEN '-[Power_supply_voltage_Model]' ELSE '' END),
    Controller_6_No = ifnull(nullif(trim(Controller_6_No), ''),
        CASE WHEN d.voltage THEN d.code || '[V]-' || Size_DB ELSE d.code || '-[M]' END)
  FROM (SELECT ID AS rowId,
               substr(trim(Controller_6_Photo), 1,
                      instr(trim(Controller_6_Photo), '.') - 1) AS code,
               trim(ifnull(Power_supply_voltage_Model, '')) <> '' AS voltage
          FROM Actuator WHERE instr(trim(ifnull(Controller_6_Photo, '')), '.') > 1) AS d
 WHERE Actuator.ID = d.rowId;

UPDATE Actuator SET
    Controller_7_Name_Japanese = ifnull(nullif(trim(Controller_7_Name_Japanese), ''), d.code),
    Combination7 = ifnull(nullif(trim(Combination7), ''), Model_No),
    Component7 = ifnull(nullif(trim(Component7), ''), Model_No || '-' || d.code
        || CASE WHEN d.voltage THEN '-[Power_supply_voltage_Model]' ELSE '' END),
    Controller_7_No = ifnull(nullif(trim(Controller_7_No), ''),
        CASE WHEN d.voltage THEN d.code || '[V]-' || Size_DB ELSE d.code || '-[M]' END)
  FROM (SELECT ID AS rowId,
               substr(trim(Controller_7_Photo), 1,
                      instr(trim(Controller_7_Photo), '.') - 1) AS code,
               trim(ifnull(Power_supply_voltage_Model, '')) <> '' AS voltage
          FROM Actuator WHERE instr(trim(ifnull(Controller_7_Photo, '')), '.') > 1) AS d
 WHERE Actuator.ID = d.rowId;

UPDATE Actuator SET Combination = Model_No WHERE trim(ifnull(Combination, '')) = '';

-- Specifications a row leaves empty. The body mass stays NULL where a family gives none: the
-- result page shows "-" for it.
UPDATE Actuator SET
    Power_rated = ifnull(nullif(trim(Power_rated), ''), '25'),
    Power_stand_by = ifnull(nullif(trim(Power_stand_by), ''), '6'),
    Power_instantaneous = ifnull(Power_instantaneous, 60),
    Repeatability = ifnull(nullif(trim(Repeatability), ''), '0.02'),
    PDF_Name_Japanese = ifnull(nullif(trim(PDF_Name_Japanese), ''),
                               stroke_selection || '_japanese.pdf')
 WHERE trim(ifnull(Power_rated, '')) = '' OR trim(ifnull(Power_stand_by, '')) = ''
    OR Power_instantaneous IS NULL OR trim(ifnull(Repeatability, '')) = ''
    OR trim(ifnull(PDF_Name_Japanese, '')) = '';

-- Humidity range of every interface language (relative humidity, no condensation).
UPDATE Actuator SET
    Humidity_Japanese = ifnull(nullif(trim(Humidity_Japanese), ''), '35-85'),
    Humidity_English = ifnull(nullif(trim(Humidity_English), ''), '35-85'),
    Humidity_German = ifnull(nullif(trim(Humidity_German), ''), '35-85'),
    Humidity_Spanish = ifnull(nullif(trim(Humidity_Spanish), ''), '35-85'),
    Humidity_French = ifnull(nullif(trim(Humidity_French), ''), '35-85'),
    Humidity_Italian = ifnull(nullif(trim(Humidity_Italian), ''), '35-85'),
    Humidity_Chinese = ifnull(nullif(trim(Humidity_Chinese), ''), '35-85'),
    Humidity_Korean = ifnull(nullif(trim(Humidity_Korean), ''), '35-85'),
    Humidity_Portuguese = ifnull(nullif(trim(Humidity_Portuguese), ''), '35-85'),
    Humidity_Russian = ifnull(nullif(trim(Humidity_Russian), ''), '35-85'),
    Humidity_ChineseTraditional = ifnull(nullif(trim(Humidity_ChineseTraditional), ''), '35-85')
 WHERE trim(ifnull(Humidity_Japanese, '')) = ''
    OR trim(ifnull(Humidity_English, '')) = ''
    OR trim(ifnull(Humidity_German, '')) = ''
    OR trim(ifnull(Humidity_Spanish, '')) = ''
    OR trim(ifnull(Humidity_French, '')) = ''
    OR trim(ifnull(Humidity_Italian, '')) = ''
    OR trim(ifnull(Humidity_Chinese, '')) = ''
    OR trim(ifnull(Humidity_Korean, '')) = ''
    OR trim(ifnull(Humidity_Portuguese, '')) = ''
    OR trim(ifnull(Humidity_Russian, '')) = ''
    OR trim(ifnull(Humidity_ChineseTraditional, '')) = '';
