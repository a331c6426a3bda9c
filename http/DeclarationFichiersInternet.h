// The published web files of one instance (the console's is "AdministrationServeur"): files
// under wwwroot listed in XML declarations, each with the web spaces that load it and its
// protected checksum (http/ProtectionCRCFichierRessource.h).
//
// The main declaration, wwwroot\<FNomFichier>, holds "chemin" elements (search paths, relative
// to the root folder or absolute), "espace" elements (a space name, attribute "valeur" its
// number) and "declaration" elements (a declaration file, attribute "CRC" its checksum,
// attribute "offuscation" "ignorer" forbidding the shrinking of what it declares). A declaration
// file holds "fichier" elements:
//
//   child "nom"           the file, relative to the search paths ("_PLUS_", "_MOINS_" for + -)
//   children "espace"     the names of the spaces that load it
//   attribute "commande"  "numeroter", "nepasnumeroter", "regrouper" (a group file), anything
//                         else "ignorer" ("DEBUG": declared only on disk with InclureFichiersDebug)
//   "regroupement"        the group it belongs to (for a "regrouper" file: the group it makes)
//   "CRC"                 the protected checksum of its bytes (absent on group files)
//   "media", "progression", "offuscation"
//   children "fichier"    already declared files that receive this file's spaces
//
// In resource mode (an instance name and ActiverLectureRessource) every file is read from the
// program's embedded files (NomRessource) and served only while its checksum holds; on disk
// files are found through the search paths and may be shrunk on the fly. Only declared names
// are ever looked up: a request cannot name any other file.
#pragma once

#include <bitset>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Flux.h"
#include "core/base/Types.h"

namespace qv {

class TTraceSimple;

enum class TypeCommandePublication : Byte { CP_Numeroter, CP_NePasNumeroter, CP_Ignorer, CP_Regrouper };
TypeCommandePublication CommandePublicationDeTexte(StringView ATexte);

using TypeEnsembleEspaces = std::bitset<256>;

class TInfosPublicationFichierServeurHttp {
 public:
  // AUrl, when not empty, gives the URL instead of the name.
  TInfosPublicationFichierServeurHttp(StringView ANom, StringView ACRC32, StringView AUrl = {});
  virtual ~TInfosPublicationFichierServeurHttp() = default;

  String FNom;        // "/" made "\"
  String FExtension;  // lower-cased, with its dot
  String FUrl;        // lower-cased, "\" made "/"
  String FCRC32;
};

// A file that a space may load as a script or a style sheet.
class IEstUnFichierJsCss {
 public:
  virtual ~IEstUnFichierJsCss() = default;
  virtual bool EstDansEspace(Byte AEspace) const = 0;
};

class TInfosPublicationFichierEspaces : public TInfosPublicationFichierServeurHttp, public IEstUnFichierJsCss {
 public:
  using TInfosPublicationFichierServeurHttp::TInfosPublicationFichierServeurHttp;
  bool EstJsOuCss() const { return FExtension == u".css" || FExtension == u".js"; }
  bool EstDansEspace(Byte AEspace) const override { return EstJsOuCss() && FEspaces.test(AEspace); }

  TypeCommandePublication FCommande = TypeCommandePublication::CP_Ignorer;
  String FRegroupement;
  Cardinal FNumero = 0;
  String FMedia;
  String FProgression;
  TypeEnsembleEspaces FEspaces;
  bool FIgnorerOffuscation = false;
};

using TListeFichiersServeurHttp = std::vector<TInfosPublicationFichierEspaces*>;

class TFiltreFichiersServeurHttp {
 public:
  virtual ~TFiltreFichiersServeurHttp() = default;
  virtual bool Passe(const TInfosPublicationFichierEspaces&) const { return true; }
};

class TFiltreFichiersServeurHttpPourCssEtScript : public TFiltreFichiersServeurHttp {
 public:
  TFiltreFichiersServeurHttpPourCssEtScript(Byte AEspace, bool AControlerEspace)
      : FEspace(AEspace), FControlerEspace(AControlerEspace) {}
  bool Passe(const TInfosPublicationFichierEspaces& AFichier) const override {
    return !FControlerEspace || AFichier.EstDansEspace(FEspace);
  }

 private:
  Byte FEspace;
  bool FControlerEspace;
};

// Search paths, tried in order.
class TListeChemins {
 public:
  void Ajouter(String AChemin) { FChemins.push_back(std::move(AChemin)); }
  const TStringDynArray& Chemins() const { return FChemins; }
  // The paths joined by ";".
  String GetEnChaine() const;
  // The paths of a ";"-separated text, each possibly quoted.
  void SetEnChaine(StringView AValeur);
  // The first folder + name that is a file (links followed); false and empty otherwise.
  bool TrouverFichier(StringView ANomRelatif, String& ANomComplet) const;

 private:
  TStringDynArray FChemins;
};

class TDeclarationFichiersInternet {
 public:
  // AChemin: the root folder (the program's when empty). Raises on an unreadable XML or a bad
  // checksum text.
  TDeclarationFichiersInternet(String ANomFichier, String ANomInstance, String AChemin);
  virtual ~TDeclarationFichiersInternet();
  TDeclarationFichiersInternet(const TDeclarationFichiersInternet&) = delete;
  TDeclarationFichiersInternet& operator=(const TDeclarationFichiersInternet&) = delete;

  bool EnRessource() const;
  void SetListeChemins(std::unique_ptr<TListeChemins> AListeChemins) { FListeChemins = std::move(AListeChemins); }
  const TListeChemins& ListeChemins() const { return *FListeChemins; }

  // A declared and published file.
  bool GetFichier(StringView ANom, TInfosPublicationFichierEspaces*& AInfos);
  // Its content (a group's for a group file); nil when it is not published, missing or altered.
  std::unique_ptr<TStream> GetStreamFichier(StringView ANomFichier, Byte AEspace);
  bool RemplirStream(TStream* AStream, StringView ANomFichier);
  String GetStringFichierEntier(StringView ANomFichier);
  virtual String GetCRC32Fichier(const TInfosPublicationFichierEspaces* AFichier, Byte AEspace);

  bool ExisteFichiersIncorrects() const { return !FListeFichiersManquants.empty() || !FListeFichiersAlteres.empty(); }
  String GetMessageFichiersIncorrects() const;
  const TStringDynArray& FichiersManquants() const { return FListeFichiersManquants; }
  const TStringDynArray& FichiersAlteres() const { return FListeFichiersAlteres; }
  bool ErreurSecurite() const { return FErreurSecurite; }
  const std::map<String, Byte>& Espaces() const { return FListeEspaces; }

  // Every declared file the filter takes (and, when asked, that is published), in declaration
  // order; the declaration keeps the files.
  TListeFichiersServeurHttp GetListeFichiers(const TFiltreFichiersServeurHttp& AFiltre, bool AVerifierPublie);
  static bool EstPublie(const TInfosPublicationFichierEspaces& AFichier);
  // Counts the loadings of the declarations: what was composed from an earlier one is stale.
  Cardinal Generation() const { return FGeneration; }

 protected:
  virtual std::unique_ptr<TStream> GetStreamFichierRegroupe(StringView, Byte) { return nullptr; }
  std::unique_ptr<TStream> OuvrirFichier(StringView ANom, const TInfosPublicationFichierEspaces* AInfos);
  void RechargerSiNecessaire();
  // The group's members that a space loads, in declaration order.
  TListeFichiersServeurHttp MembresGroupe(const TInfosPublicationFichierEspaces& AGroupe, Byte AEspace);

 private:
  class TLecteur;
  void ChargerDeclarations();
  void Vider();
  TTraceSimple* GetTraceOffuscation();

  std::unique_ptr<TListeChemins> FListeChemins;
  std::map<String, std::unique_ptr<TInfosPublicationFichierEspaces>> FListeFichiers;
  TListeFichiersServeurHttp FOrdreFichiers;
  std::map<String, Byte> FListeEspaces;
  TStringDynArray FListeFichiersManquants;
  TStringDynArray FListeFichiersAlteres;
  String FChemin;
  String FNomInstance;
  String FNomFichier;
  Cardinal FNombreFichiers = 0;
  Cardinal FGeneration = 0;
  bool FDeclarationsEnRessource = false;
  std::unique_ptr<TTraceSimple> FTraceOffuscation;
  bool FErreurSecurite = false;
};

// What the HTTP server adds: groups, their checksums and the head fragment of a space.
class TDeclarationFichiersHttp : public TDeclarationFichiersInternet {
 public:
  using TDeclarationFichiersInternet::TDeclarationFichiersInternet;

  String GetCRC32Fichier(const TInfosPublicationFichierEspaces* AFichier, Byte AEspace) override;
  // The scripts and style sheets of the space under their stamped paths E_<space>_C_<crc>/,
  // after the script block of the loading variables.
  String ComposeCssEtScriptDEspace(Cardinal AGenreEspace, const String& AProfilConnexion);

 protected:
  std::unique_ptr<TStream> GetStreamFichierRegroupe(StringView ANom, Byte AEspace) override;

 private:
  // A group composed from the program's embedded files, which do not change while it runs: kept
  // by group and space until the declarations are loaded again (the console answers the grouped
  // script from it instead of decoding and joining its members at each request).
  struct TRegroupeCompose {
    Cardinal Generation;
    std::string Octets;
  };
  std::map<std::pair<String, Byte>, TRegroupeCompose> FRegroupesComposes;
};

}  // namespace qv
