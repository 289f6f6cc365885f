//=============================================================================
// WeatherVane: the sample model's import script. Polyvane reads it to name
// the sequences and to find each material's skin.
//=============================================================================
class WeatherVane extends Decoration;

#exec MESH IMPORT MESH=WeatherVane ANIVFILE=weathervane_a.3d DATAFILE=weathervane_d.3d X=0 Y=0 Z=0
#exec MESH ORIGIN MESH=WeatherVane X=0 Y=0 Z=0 YAW=0

// A whole turn, a gust that swings it a quarter round, and the calm half.
#exec MESH SEQUENCE MESH=WeatherVane SEQ=All STARTFRAME=0 NUMFRAMES=36
#exec MESH SEQUENCE MESH=WeatherVane SEQ=Gust STARTFRAME=0 NUMFRAMES=9
#exec MESH SEQUENCE MESH=WeatherVane SEQ=Calm STARTFRAME=18 NUMFRAMES=18

#exec MESHMAP NEW MESHMAP=WeatherVane MESH=WeatherVane
#exec MESHMAP SCALE MESHMAP=WeatherVane X=0.1 Y=0.1 Z=0.2

#exec TEXTURE IMPORT NAME=VaneWood FILE=Skins\wood.pcx GROUP=Skins
#exec MESHMAP SETTEXTURE MESHMAP=WeatherVane NUM=0 TEXTURE=VaneWood
#exec TEXTURE IMPORT NAME=VaneIron FILE=Skins\iron.pcx GROUP=Skins
#exec MESHMAP SETTEXTURE MESHMAP=WeatherVane NUM=1 TEXTURE=VaneIron
#exec TEXTURE IMPORT NAME=VaneGilt FILE=Skins\gilt.pcx GROUP=Skins FLAGS=2
#exec MESHMAP SETTEXTURE MESHMAP=WeatherVane NUM=2 TEXTURE=VaneGilt
#exec TEXTURE IMPORT NAME=VaneFin FILE=Skins\fin.pcx GROUP=Skins
#exec MESHMAP SETTEXTURE MESHMAP=WeatherVane NUM=3 TEXTURE=VaneFin
#exec TEXTURE IMPORT NAME=VaneShadow FILE=Skins\shadow.pcx GROUP=Skins
#exec MESHMAP SETTEXTURE MESHMAP=WeatherVane NUM=4 TEXTURE=VaneShadow
