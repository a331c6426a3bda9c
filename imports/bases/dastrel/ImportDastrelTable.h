// The table importers of the teacher-edition merge: the merge hands every article of every
// merged table of the teacher-edition base to the importer registered under its table's class
// name, in the order of that base's tables and, within a table, in ascending article number; the
// importer finds the article's counterpart in the served base (a built-in article by its origin,
// else by the table's natural key, else for some tables by the same ident), creates it through
// the table's service where the table allows it, and records the pair in the key translator that
// every later table translates its references through.
//
// The reference tables and the relations between them share one shape, so one importer
// (TImportDastrelRegle) runs the rule each of them declares (TRegleImportDastrel); the families
// of rules are declared in their own units (ImportDastrel_*.cpp) and gathered by
// DeclarerImportateursDastrel.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/serial/Resultat.h"
#include "imports/bases/dastrel/ComparateurBases.h"
#include "imports/otherbase/TranslateurCle.h"
#include "tables/BaseXi.h"

namespace qv {

// What the merge's driver knows of the run and hands to every importer: the served number of
// the teacher who owns the teacher-edition base (0 when none was found here) and his ident there,
// whether the
// logged-in user's rights let the merge change a student's roll-call flag, and whether the owner
// holds, in his teacher-mode rights, the class teacher's right to enter general appraisals.
struct TContexteImportDastrel {
  Cardinal FNumeroProprietaire = 0;
  // The owner's ident in the teacher-edition base's properties (0: he is not in that base).
  Cardinal FIdentProprietaireDastrel = 0;
  bool FModificationAppelAutorisee = false;
  bool FProprietaireSaisieAppGenerale = false;
  // The owner's class-teacher rights in the teacher-edition rights of his profile: to enter the
  // general appraisals, and to change the appraisals of the services he does not teach.
  bool FProprietaireSaisieAppGeneraleDastrel = false;
  bool FProprietaireModifAppAutresProfsDastrel = false;
  // The owner's class-teacher right, in his teacher-mode rights, to change the yearly appraisals
  // of the services he does not teach.
  bool FProprietaireModifAppAutresProfs = false;
  // The owner's class-teacher right, in the teacher-edition rights of his profile, to enter the
  // orientation wishes of the students of the classes he is a principal teacher of.
  bool FProprietaireSaisieOrientationDastrel = false;
};

class TImportDastrelTable {
 public:
  // AXiDest: the served base's table of the importer's class; AComparateurs: the merge's
  // comparators (may be none when no rule searches through them).
  TImportDastrelTable(TXiClientServeur_* AXiDest, TBaseXi* ABase, TComparateurBasesImportDastrel* AComparateurs)
      : FNetXiDest(AXiDest), FNetBase(ABase), FComparateurs(AComparateurs) {}
  virtual ~TImportDastrelTable() = default;
  TImportDastrelTable(const TImportDastrelTable&) = delete;
  TImportDastrelTable& operator=(const TImportDastrelTable&) = delete;

  // Deletes in the served base the counterpart of an article the teacher deleted (nothing here).
  virtual TRef<IResultat> SupprimerArticleImportDastrel(TXiClientServeur_* ANetXiSource, const void* AArticleSource);
  // Merges one teacher-edition article (nothing here).
  virtual TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ANetXiSource, Cardinal ANumeroArticleSource,
                                              const void* AArticleSource, TTranslateurCle& ATranslateur);

  // The class name of the served table: the key of the importer and of its pairs.
  String GetXiClassName() const { return FNetXiDest->ClasseObjet().NomClasse(); }
  TXiClientServeur_* GetXiObjDest() const noexcept { return FNetXiDest; }
  TListeProxiesServicesInvocables* GetListeProxies() const noexcept { return FNetBase->Services(); }
  TBaseXi* GetBase() const noexcept { return FNetBase; }
  TComparateurBasesImportDastrel* Comparateurs() const noexcept { return FComparateurs; }
  const TContexteImportDastrel& Contexte() const noexcept { return FContexte; }
  void SetContexte(const TContexteImportDastrel& AContexte) noexcept { FContexte = AContexte; }

 protected:
  TContexteImportDastrel FContexte;
  TXiClientServeur_* FNetXiDest;
  TBaseXi* FNetBase;
  TComparateurBasesImportDastrel* FComparateurs;
};

// A translated record seen as the record of its table.
template <class TRecord>
const TRecord& EnregistrementDastrel(const void* ARecord) {
  return *static_cast<const TRecord*>(ARecord);
}

// When an importer records the pair of an article.
enum TypePaireImportDastrel : Byte {
  pidToujours,         // with the number found or created, even 0
  pidSiTrouve,         // only when a counterpart was found
  pidSiPasErreur,      // when the result is not an error, whatever the number
};

// One reference of a record translated through the key translator (0 when unknown). A reference
// by genre designates the table of its genre field's value (FClassesParGenre); a genre without
// table translates to 0.
struct TReferenceImportDastrel {
  TReferenceImportDastrel(String AChamp, const TClasse* AClasse) : FChamp(std::move(AChamp)), FClasse(AClasse) {}
  TReferenceImportDastrel(String AChamp, String AChampGenre, std::vector<std::pair<Byte, const TClasse*>> AClassesParGenre)
      : FChamp(std::move(AChamp)), FChampGenre(std::move(AChampGenre)), FClassesParGenre(std::move(AClassesParGenre)) {}

  String FChamp;
  const TClasse* FClasse = nullptr;
  String FChampGenre;
  std::vector<std::pair<Byte, const TClasse*>> FClassesParGenre;
};

struct TRegleImportDastrel {
  const TClasse* FTable = nullptr;
  std::vector<TReferenceImportDastrel> FReferences;
  // Built-in articles: the origin field, whose first value (0) is the users' own; a built-in
  // teacher-edition article is paired with the served article of the same origin, never created.
  String FChampOrigine;
  // The natural key: the fields that must be equal (texts trimmed, case and accents ignored),
  // looked up through the served table's index that leads with them.
  std::vector<String> FChampsCle;
  // Else, each of these keys in turn, left out when its fields are all empty (texts) or 0 in
  // the record.
  std::vector<std::vector<String>> FAutresCles;
  // Else, the served article of the same ident.
  bool FMemeIdent = false;
  // Else, the creation through the table's service (none: nothing is created); the number made.
  std::function<Cardinal(TImportDastrelTable& AImportateur, const void* ARecordTraduit)> FCreer;
  TypePaireImportDastrel FPaire = pidSiTrouve;
  // Once a counterpart was found (not created) and its pair recorded: what the merge carries
  // over onto it.
  std::function<void(TImportDastrelTable& AImportateur, Cardinal ANumeroServi, const void* ARecordTraduit)> FApresTrouve;
  // The deletion of the served counterpart of an article the teacher deleted (none: nothing);
  // its result (warnings are TVltResultatImportDastrel).
  std::function<TRef<IResultat>(TImportDastrelTable& AImportateur, TXiClientServeur_* ANetXiSource, const void* AArticleSource)>
      FSupprimer;
  // An EResultat raised on the way reaches the merge's driver instead of becoming an error.
  bool FEResultatPasse = true;
};

class TImportDastrelRegle : public TImportDastrelTable {
 public:
  TImportDastrelRegle(TRegleImportDastrel ARegle, TXiClientServeur_* AXiDest, TBaseXi* ABase,
                      TComparateurBasesImportDastrel* AComparateurs)
      : TImportDastrelTable(AXiDest, ABase, AComparateurs), FRegle(std::move(ARegle)) {}

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ANetXiSource, Cardinal ANumeroArticleSource,
                                      const void* AArticleSource, TTranslateurCle& ATranslateur) override;
  // The rule's deletion; an exception of the deleting call becomes an error with its message.
  TRef<IResultat> SupprimerArticleImportDastrel(TXiClientServeur_* ANetXiSource, const void* AArticleSource) override;

  const TRegleImportDastrel& Regle() const noexcept { return FRegle; }
  // The served counterpart of a translated record (0 when none), by the rule's steps.
  Cardinal ChercherContrepartie(const void* ARecordTraduit) const;

 private:
  // The served article found by key lookup: the first one from the key's place in the index,
  // kept only when the key fields are equal.
  Cardinal ChercherParCle(const std::vector<const TInfoChamp*>& AChamps, const void* ARecordTraduit) const;
  static bool ClesEgales(const std::vector<const TInfoChamp*>& AChamps, const void* ARecord, const void* AArticle);

  TRegleImportDastrel FRegle;
  // The fields of the natural key, then of each other key.
  mutable std::vector<std::vector<const TInfoChamp*>> FCles;
};

// The importers of one merge by class name, in registration order.
class TRegistreImportDastrel {
 public:
  // A table the served base does not have is left out; a second importer for one class raises.
  void Ajouter(std::unique_ptr<TImportDastrelTable> AImportateur);
  TImportDastrelTable* Trouver(const String& ANomClasse) const;
  const std::vector<std::unique_ptr<TImportDastrelTable>>& Importateurs() const noexcept { return FImportateurs; }

 private:
  std::vector<std::unique_ptr<TImportDastrelTable>> FImportateurs;
  std::map<String, TImportDastrelTable*> FParClasse;
};

// The rules of the reference tables and their relations (ImportDastrel_Referentiels.cpp).
std::vector<TRegleImportDastrel> ReglesImportDastrelReferentiels();
// The rules of the tables whose missing articles are created (ImportDastrel_Creations.cpp).
std::vector<TRegleImportDastrel> ReglesImportDastrelCreations();
// The rules of the people (ImportDastrel_Personnes.cpp).
std::vector<TRegleImportDastrel> ReglesImportDastrelPersonnes();
// The rules of a teacher's families of stock comments, comments and simulations
// (ImportDastrel_Enseignant.cpp).
std::vector<TRegleImportDastrel> ReglesImportDastrelEnseignant();
// An importer of its own class for a table: the table's class and what makes the importer.
struct TFabriqueImportDastrel {
  const TClasse* FTable = nullptr;
  std::function<std::unique_ptr<TImportDastrelTable>(TXiClientServeur_* AXiDest, TBaseXi* ABase,
                                                     TComparateurBasesImportDastrel* AComparateurs)>
      FCreer;
};
// The importers of what a teacher grades: the appraisals, bonuses, coefficients, grading
// periods, tests, their links and marks (ImportDastrel_Notation.cpp), with the services
// (ImportDastrel_Services.cpp) and the orientation wishes (ImportDastrel_Orientation.cpp).
std::vector<TFabriqueImportDastrel> ImportateursDastrelNotation();
// Every importer over the served base ABase, registered in order.
void DeclarerImportateursDastrel(TRegistreImportDastrel& ARegistre, TBaseXi* ABase,
                                 TComparateurBasesImportDastrel* AComparateurs);

}  // namespace qv
