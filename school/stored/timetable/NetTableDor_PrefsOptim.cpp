#include "school/stored/timetable/NetTableDor_PrefsOptim.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/timetable/TableDor_PrefsOptim.h"

namespace qv {

QV_RESOURCESTRING(SGenreRessourcePrefsOptimNonGere, u"Préférences optimisation: genre ressource pas geree")

namespace {

constexpr Byte cDernierGenrePrefs = static_cast<Byte>(Salle);

// The resource read (ALire) or written: the genre error for any genre but a teacher or a class,
// then the reference in the table of its genre (0 without a lookup beyond the rooms).
Cardinal ConvertirRessource(TNetXiDor& ATable, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& AErreur) {
  const String Message = Texte(SGenreRessourcePrefsOptimNonGere);
  const bool Geree = AGenre == static_cast<Byte>(Professeur) || AGenre == static_cast<Byte>(Classe);
  if (!Geree && AGenre <= cDernierGenrePrefs) {
    if (ALire)
      ATable.AjouterErreurDeserialisation(AErreur, Message);
    else
      ATable.AjouterErreurSerialisation(AErreur, Message);
  }
  return ConvertirReferenceDeGenre<TypeGenreRessource>(ATable, AGenre, 0, cDernierGenrePrefs, AValeur, ALire,
                                                       Message, AErreur);
}

}  // namespace

void TNetPrefsOptim::ConvertirNetEnXi(const TypeNetPrefsOptim& ANet, TypePrefsOptim& AXi, TRef<IErreur>& AErreur,
                                      Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // A genre beyond the type reads as the first one, so that no lookup by genre overruns.
  AXi.GenreRessource = ANet.GenreRessource <= cDernierGenrePrefs ? static_cast<TypeGenreRessource>(ANet.GenreRessource)
                                                                      : Professeur;
  AXi.NumeroRessource = ConvertirRessource(*this, ANet.GenreRessource, ANet.IdentRessource, true, AErreur);
  AXi.Preference = ANet.Preference;
}

void TNetPrefsOptim::ConvertirXiEnNet(const TypePrefsOptim& AXi, TypeNetPrefsOptim& ANet, TRef<IErreur>& AErreur,
                                      Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreRessource = static_cast<Byte>(AXi.GenreRessource);
  ANet.IdentRessource = ConvertirRessource(*this, ANet.GenreRessource, AXi.NumeroRessource, false, AErreur);
  ANet.Preference = AXi.Preference;
}

QV_INSTANCIATEUR_NET_DOR(PREFSOPTIM, &TInstanciateurPrefsOptim::Instancier)

}  // namespace qv
