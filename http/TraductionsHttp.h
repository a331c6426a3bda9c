// The translations of a web space's scripts: "traductions.js", one line per entry,
//   GTraductions.add("<group>.<name>", "<escaped text>");<CR LF>
// built once from the program's translatable texts, with its checksum (the CRC-32 of the
// script's UTF-16 bytes, in decimal). A space's page loads it from E_<space>_C_<checksum>/, so
// that a browser keeps it as long as the texts do not change; the handler answers only under
// the current checksum.
#pragma once

#include "core/base/Types.h"
#include "http/AdministrationHttpVeltrac.h"

namespace qv {

class TGestionnaireTraductionHttp {
 public:
  virtual ~TGestionnaireTraductionHttp() = default;
  // A text as the script writes it: CR LF becomes "<br>", a double quote gets a backslash, and
  // a double quote the source had already escaped keeps exactly one.
  static String EchapperTexte(StringView ATexte);
  void Ajouter(StringView ACle, StringView ATexte);
  // The entries every space shares (the groups "liste" and "treeview").
  void AjouterTextesCommuns();
  virtual String GetPage(Byte AEspace) = 0;
  virtual String GetCRC32(Byte AEspace) = 0;

 protected:
  String FPage;
};

struct TypeValeursTraductions {
  String Valeur;
  String CRC32;
  bool Calcule = false;
};

// The console's translations (space Administration_Serveur): the 21 common entries, then its 206
// own; built on the first request, kept for the life of the manager. Other spaces: nothing.
class TVltGestionnaireTraductionAdminServeur : public TGestionnaireTraductionHttp {
 public:
  String GetPage(Byte AEspace) override;
  String GetCRC32(Byte AEspace) override;
  bool Calcule() const { return FValeurs.Calcule; }

 private:
  void Calculer();
  TypeValeursTraductions FValeurs;
};

// GET "/E_<...>_C_<...>/traductions.js": three pieces exactly.
class TFiltreRequeteFichierTraduction : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreRequeteFichierTraduction() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  Boolean EstConcernePar(StringView AUrl) override;
};

// The script of the URL's space under its current checksum; 404 otherwise (an old checksum, a
// space without texts). The manager is not owned.
class TTraitementRequeteFichierTraduction : public TTraitementRequeteFichierHttp {
 public:
  explicit TTraitementRequeteFichierTraduction(TGestionnaireTraductionHttp* AGestionnaire,
                                               TDateTime ADateApplication = DateFichierProgramme())
      : TTraitementRequeteFichierHttp(ADateApplication), FGestionnaireTraductionHttp(AGestionnaire) {}
  void ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 private:
  TGestionnaireTraductionHttp* FGestionnaireTraductionHttp;
};

}  // namespace qv
