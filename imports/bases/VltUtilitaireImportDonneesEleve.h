// The guardians an import reads with its students, and their links, held until each student's
// final number is settled (a doubtful student waits for the match screen, which keeps him as an
// existing student or creates him), then written for every settled student (Sauvegarder).
//
// A guardian met for several students (the same number, or the same name, first names, first
// address line and civility) is collected once and linked to each. The first guardian given
// for a legal rank keeps it. Sauvegarder opens no level of its own: it runs inside the
// import's level, and a known guardian that no longer exists raises
// (EExceptionArticleInexistant) to the import, which rolls back as a whole.
#pragma once

#include <memory>
#include <vector>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/people/TableDor_Responsable.enregistrement.h"
#include "school/tables/people/TableDor_Authentifiant.enregistrement.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

// The kind of import.
enum TypeModeDImportData : Byte { TMID_ASCII, TMID_KRT, TMID_ZQ, TMID_GEP, TMID_SCONET };

class TDataArticle {
 public:
  virtual ~TDataArticle() = default;
  // The article's number in the base; 0 while unknown.
  Cardinal FNumeroArticle = 0;
  // Already in the base as it should be (written, or taken from the base).
  Boolean FTraite = false;
};

// One collected guardian. A new one holds the current base's empty guardian and contact
// records and logins initialised for guardians (own kind and workspace).
class TDataResponsable : public TDataArticle {
 public:
  TDataResponsable();
  TypeResponsable FResponsable;
  TypeCoordonnees FCoordonnees;
  TypeAuthentifiant FAuthentifiant;
  TypeAuthentifiant FAuthentifiantENT;
  // Meaningful only with FAvecIdCAS.
  TypeAuthentifiant FAuthentifiantCAS;
  Boolean FAvecIdCAS = false;
};

// One link of a student to a collected guardian.
struct TDataEleveResponsable {
  // The guardian's position in the list of collected guardians.
  Integer FIndexListeDataResponsable = -1;
  // 1 first legal guardian, 2 second, 0 another guardian.
  Cardinal FResponsableLegal = 0;
  // A kinship article of the base, 0 for none.
  Cardinal FNoLienParente = 0;
  Cardinal FNumeroEREGEP = 0;
};

class TListeDataResponsable : public std::vector<std::unique_ptr<TDataResponsable>> {
 public:
  // The first guardian of that article number; -1 when none.
  Integer IndexOf(Cardinal ANoResponsable) const;
  // The first guardian whose name, first names and first address line are those given (trimmed,
  // ignoring case and accents) and whose civility is ANoCivilite; -1 when none.
  Integer IndexOf(const String& ANom, const String& APrenom, const String& AAdresse1, Cardinal ANoCivilite) const;
};

class TListeDataEleveResponsable : public std::vector<std::unique_ptr<TDataEleveResponsable>> {
 public:
  // The first link of that legal rank; -1 when none.
  Integer IndexOf(Cardinal AResponsableLegal) const;
};

// One student of the import with his links, in the order added.
class TEleveListeDataResponsable {
 public:
  bool LeResponsableLegal1EstDefini() const { return FListeDataEleveResponsable.IndexOf(1) >= 0; }
  bool LeResponsableLegal2EstDefini() const { return FListeDataEleveResponsable.IndexOf(2) >= 0; }

  // The number under which the import knows him.
  Cardinal FNumeroEleve = 0;
  // His final number in the base; 0 until settled.
  Cardinal FNumeroEleveCorrect = 0;
  Cardinal FNumeroERE = 0;
  TListeDataEleveResponsable FListeDataEleveResponsable;
};

class TListeEleveListeDataResponsable : public std::vector<std::unique_ptr<TEleveListeDataResponsable>> {
 public:
  // The entry of that import number; -1 when none.
  Integer IndexOf(Cardinal ANumeroEleve) const;
};

class TImportDataEleves {
 public:
  TImportDataEleves(TypeModeDImportData ATypeImport, Boolean ACreationAutorise)
      : FTypeImport(ATypeImport), FCreationAutorise(ACreationAutorise) {}

  // The guardian found among those collected (by number when it is not 0, else by names,
  // address and civility) or collected; the student's entry made at his first guardian; then
  // the link, unless the student already has one of that legal rank (not 0).
  void AjouterResponsableALEleve(Cardinal ANumeroEleve, Cardinal ANumeroResponsable, const TypeResponsable& AResponsable,
                                 const TypeCoordonnees& ACoordonnees, const TypeAuthentifiant& AAuthentifiant,
                                 const TypeAuthentifiant& AAuthentifiantENT, Boolean AVecIDCAS,
                                 const TypeAuthentifiant& AAuthentifiantCAS, Cardinal AResponsableLegal,
                                 Cardinal ANoLienParente, Boolean ATraite);
  // The timetabling and planning products: no single sign-on login.
  void AjouterResponsableKRTALEleve(Cardinal ANumeroEleve, Cardinal ANumeroResponsable, const TypeResponsable& AResponsable,
                                    const TypeCoordonnees& ACoordonnees, const TypeAuthentifiant& Authentifiant,
                                    const TypeAuthentifiant& AuthentifiantENT, Cardinal AResponsableLegal,
                                    Cardinal ANoLienParente, Boolean ATraite);
  // The text import: with the single sign-on login, not treated.
  void AjouterResponsableASCIIALEleve(Cardinal ANumeroEleve, Cardinal ANumeroResponsable,
                                      const TypeResponsable& AResponsable, const TypeCoordonnees& ACoordonnees,
                                      const TypeAuthentifiant& Authentifiant, const TypeAuthentifiant& AuthentifiantENT,
                                      const TypeAuthentifiant& AAuthentifiantCAS, Cardinal AResponsableLegal,
                                      Cardinal ANoLienParente);
  // The national import, whose guardians are in the base already: the guardian as the base
  // holds him (the empty record when absent), linked but not rewritten.
  void AjouterResponsableSconetALEleve(Cardinal ANumeroEleve, Cardinal ANumeroResponsable, Cardinal ANoLienParente,
                                       Cardinal AResponsableLegal);
  // The final number of the student known as ANumeroEleve; nothing when he was never met.
  void SetCorrespondanceEleve(Cardinal ANumeroEleve, Cardinal ANumeroEleveApresCorrespondance);
  // The guardians and links of every student whose final number is not 0, in the order met.
  void Sauvegarder();

  const TListeDataResponsable& Responsables() const { return FListeResponsables; }
  const TListeEleveListeDataResponsable& Eleves() const { return FListeEleveListeDataResponsable; }

 private:
  // The guardian's number in the base, written (created or updated); 0 when his creation failed.
  Cardinal EnregistrerResponsable(const TDataResponsable& AData);
  void SauvegarderResponsablesEleve(const TEleveListeDataResponsable& AEleve);

  TypeModeDImportData FTypeImport;
  // Nothing reads it.
  Boolean FCreationAutorise;
  TListeDataResponsable FListeResponsables;
  TListeEleveListeDataResponsable FListeEleveListeDataResponsable;
};

// Removes from both sets the values they have in common.
void RetirerElementsCommuns(TypeEnsembleCardinal& AEnsemble1, TypeEnsembleCardinal& AEnsemble2);

}  // namespace qv
