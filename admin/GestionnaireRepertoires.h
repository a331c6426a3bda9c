// The server-wide register of named folders (IGestionnaireRepertoire, core/systeme): each folder
// has a code, a category and an absolute path; the list is kept in the settings store's section
// "REPERTOIRES", one element REPERTOIRE per folder in code order, holding CODE, CATEGORIE and
// CHEMIN.
//
// GetContenuXML describes the base files found in the folders of the categories asked:
//
//   <ROOT>
//     <CATEGORIE>                 one per category asked that has a folder, in the order asked
//       <BASE>                    one per base file of its folders (codes in order, each folder
//         <CHEMIN>|CODE|\...       and its sub-folders but those beginning with ".", names in
//         <DATECREATION>           order), a base file being one whose extension (lower case)
//         <DATEMODIFICATION>       is among the plain or the zip extensions
//         <TAILLE>
//
// A plain base file gives its creation and last-write times (local) and its size; a zip container
// gives, for both dates, the date and the uncompressed size of its first entry of the base
// extension, or a zero date and 0 when it has none or cannot be read. A category that is not an
// XML element name is skipped. The walk stops at CMaxFichiersContenuXML files.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/I_GestionnaireRepertoire.h"

namespace qv {

class TInfosRepertoire {
 public:
  String FCode;
  String FCategorie;
  String FPathAbsolu;
};

inline constexpr char16_t CSectionRepertoires[] = u"REPERTOIRES";
inline constexpr size_t CMaxFichiersContenuXML = 100'000;

class TGestionnaireRepertoire : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
  QV_CLASSE(TGestionnaireRepertoire)
  QV_INTERFACES(TObjetInterfacable, IGestionnaireRepertoire)
 public:
  // The extensions (with their dot) are taken in lower case.
  TGestionnaireRepertoire(const String& AExtensionBase, const TStringDynArray& AExtensionsConteneurs,
                          const TStringDynArray& AExtensionsBases);

  void SetPersistance(TRef<IPersistanceParametresApplicatif> APersistance) { FPersistance = std::move(APersistance); }

  void AjouterRepertoire(const String& ACode, const String& ACategorie, Boolean ASansEnregistrement,
                         const String& AChemin) override;
  void SupprimerRepertoire(const String& ACode) override;
  String GetChemin(const String& ACode) override;
  String GetCodeCategorie(const String& ACategorie) override;
  String DecoderChemin(const String& ATexte) override;
  String EncoderChemin(const String& ATexte) override;
  void GetContenuXML(const TStringDynArray& ACategories, String& AXML) override;
  void Charger() override;

  const std::map<String, TInfosRepertoire>& Repertoires() const { return FRepertoires; }
  // The plain base files (of the base extension) of every folder and its sub-folders (those
  // beginning with "." aside), each once, in name order; at most AMax files.
  std::vector<String> FichiersBase(size_t AMax) const;

 private:
  void Enregistrer();

  std::map<String, TInfosRepertoire> FRepertoires;
  String FExtensionBase;
  std::set<String> FExtensionsConteneurs;
  std::set<String> FExtensionsBases;
  TRef<IPersistanceParametresApplicatif> FPersistance;
};

}  // namespace qv
