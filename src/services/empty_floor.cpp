// The floor of the outside services' local stand-ins, each in a folder of its own. This file
// only lets the floor be built while it has none yet; delete it once one is here.
