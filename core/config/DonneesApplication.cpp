#include "core/config/DonneesApplication.h"

#include <utility>

#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVPath.h"
#include "core/config/Registre.h"

namespace qv {

namespace {

constexpr StringView CNomEditeur = u"Quorvale";

String& RepertoireDefini() {
  static String LRepertoire;
  return LRepertoire;
}

TStringDynArray& SousRepertoires() {
  static TStringDynArray LSousRepertoires;
  return LSousRepertoires;
}

String RepertoireParDefaut() {
  const String DonneesUtilisateur = TDirectory::SpecialFolder(CSIDL_APPDATA);
  if (DonneesUtilisateur.empty()) return RepertoireApplication();
  String Repertoire = TPath::Make(DonneesUtilisateur, String(CNomEditeur));
  for (const String& Sous : SousRepertoires()) Repertoire = TPath::Make(Repertoire, Sous);
  return Repertoire;
}

}  // namespace

String RepertoireDonneesApplication() {
  const String& Defini = RepertoireDefini();
  const String Repertoire = IncludeTrailingPathDelimiter(Defini.empty() ? RepertoireParDefaut() : Defini);
  if (!TDirectory::Exists(Repertoire)) TDirectory::CreateDirectory(Repertoire);
  return Repertoire;
}

String DefinirRepertoireDonneesApplication(const String& ARepertoire) {
  return std::exchange(RepertoireDefini(), ARepertoire);
}

void DefinirApplicationDonnees(const String& AApplication, const String& AVersion, const String& AClasse) {
  TStringDynArray& Sous = SousRepertoires();
  Sous.clear();
  for (const String* Partie : {&AApplication, &AVersion, &AClasse})
    if (!Partie->empty()) Sous.push_back(*Partie);
}

}  // namespace qv
