/*
 * Finds, for an article of a source table, its counterpart in the destination table. The source
 * record is copied, its references are turned into destination numbers through the shared
 * translator, then the result is looked up by the destination's unique index or, failing that, by
 * a sorted index over the compared fields; the pair found goes back into the translator.
 * LancerComparaison does this for a whole table and reports the differences, while
 * RechercheDepuisNumero does it for one article on demand and may call the comparators of other
 * tables. Both start with Preparer, and both handle self-references in a second pass, once the
 * table's own pairs are known.
 */
#include "imports/bases/dastrel/ComparateurTableXi.h"

#include <algorithm>

#include "core/base/Collation.h"
#include "core/base/Format.h"
#include "core/config/TachePlanifiee.h"

namespace qv {

// Raised when a reference has no known destination number; LireEtTraduire catches it and turns it
// into an error on the article.
QV_DEFINIR_EXCEPTION(ExceptionTranslationNumero)

// ---------------------------------------------------------------------------------------------
// The watcher of a destination table: any change makes the comparison index out of date.

class THookVeilleTable : public THookXi {
 public:
  explicit THookVeilleTable(TXi_* AXi) : THookXi(AXi) {}
  void ApresCreation(Cardinal) override { FChange = true; }
  void ApresModification(Cardinal) override { FChange = true; }
  void ApresSuppression(Cardinal) override { FChange = true; }
  void Vider() override { FChange = true; }
  std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
  // Undoing a transaction changes the contents again, so it counts as a change. The flag never
  // goes back to false: an index that is out of date is replaced, not refreshed.
  void AnnulerTransaction(TObjIntf*) override { FChange = true; }
  void ValiderTransaction(TObjIntf*) override {}
  bool FChange = false;
};

TIndexComparaisonChamps::TIndexComparaisonChamps(TXiClientServeur_* AXi, const std::vector<const TInfoChamp*>& AChamps)
    : FXi(AXi), FComparateur(TComparateurChamps::CreerDepuisInfosChamps(AChamps)), FVeille(nullptr) {
  const TCardinalDynArray LNumeros = FXi->ListeNumeros();
  FNumeros.assign(LNumeros.begin(), LNumeros.end());
  // Only the numbers are sorted; the contents are read from the table at each comparison.
  // ListeNumerosDeCle searches with this same comparator, without which its binary search would
  // fail. Being stable, the sort leaves equal articles in the order ListeNumeros gave them.
  std::stable_sort(FNumeros.begin(), FNumeros.end(), [this](Cardinal A, Cardinal B) {
    return FComparateur->ComparerArticles(Contenu(A), Contenu(B), 0) < 0;
  });
  auto LVeille = std::make_unique<THookVeilleTable>(FXi);
  // The table gets a plain pointer and this index stays the owner: the destructor withdraws the
  // watcher before deleting it, so the table must outlive the index.
  FXi->AjouterHook(LVeille.get());
  FVeille = LVeille.release();
}

TIndexComparaisonChamps::~TIndexComparaisonChamps() {
  FXi->RetirerHook(FVeille);
  delete FVeille;
}

const void* TIndexComparaisonChamps::Contenu(Cardinal ANumero) const {
  return FXi->ContenuArticle(FXi->GetArticle(ANumero, gaException));
}

std::vector<Cardinal> TIndexComparaisonChamps::ListeNumerosDeCle(const void* ACle) const {
  std::vector<Cardinal> R;
  // Once the table has changed, the sorted numbers may be in the wrong order or name deleted
  // articles, on which Contenu raises. The caller gets an empty list, just as when nothing
  // matches.
  if (Perime()) return R;
  const auto LDebut = std::lower_bound(FNumeros.begin(), FNumeros.end(), ACle, [this](Cardinal N, const void* K) {
    return FComparateur->ComparerArticles(Contenu(N), K, 0) < 0;
  });
  // With keys sorted as A, B, B, C and B sought, the search stops on the first B, and this loop
  // takes both and ends at C.
  for (auto I = LDebut; I != FNumeros.end() && FComparateur->ComparerArticles(Contenu(*I), ACle, 0) == 0; ++I)
    R.push_back(*I);
  return R;
}

std::vector<const TInfoChamp*> TIndexComparaisonChamps::CompareContenus(const void* AContenu1, const void* AContenu2) const {
  return FComparateur->CompareContenusGaranti_(AContenu1, AContenu2);
}

bool TIndexComparaisonChamps::Perime() const noexcept { return FVeille->FChange; }

String TIndexComparaisonChamps::ToString() const { return u"TIndexComparaisonChamps " + FComparateur->ToString(); }

// ---------------------------------------------------------------------------------------------

void TAssociationClasseComparateur::Ajouter(const TClasse& AClasse, std::unique_ptr<TComparateurTableXi> AComparateur) {
  if (!FComparateurs.emplace(&AClasse, std::move(AComparateur)).second)
    throw Exception(Format(u"Comparateur de la table %s déjà déclaré", {AClasse.NomClasse()}));
}

TComparateurTableXi* TAssociationClasseComparateur::Trouver(const TClasse& AClasse) const {
  const auto I = FComparateurs.find(&AClasse);
  return I == FComparateurs.end() ? nullptr : I->second.get();
}

// ---------------------------------------------------------------------------------------------
// TComparateurTableXi

namespace {

const String CSeparateurLigne = u"\n    ";

String Texte(const TypeEnsembleString& AEnsemble) {
  String R;
  // The mark after each name keeps different sets apart: without it, "ab", "c" and "a", "bc" would
  // give the same text. Preparer compares these texts to decide whether its index can be kept; a
  // mere difference of order would only cost a rebuild.
  for (const String& S : AEnsemble.VersTableau()) R += S + u"\x01";
  return R;
}

}  // namespace

TComparateurTableXi::TComparateurTableXi(TXiClientServeur_* AXiSrc, TXiClientServeur_* AXiDest)
    : FXiSrc(AXiSrc), FXiDest(AXiDest) {
  if (!FXiSrc || !FXiDest) throw Exception(u"Comparateur de tables sans table");
  // A record read from the source is later compared field by field with destination records, which
  // needs one layout for both tables.
  if (FXiSrc->Descripteur().FInfoType != FXiDest->Descripteur().FInfoType)
    throw Exception(Format(u"Les tables %s et %s n'ont pas le même type d'article",
                           {FXiSrc->ClasseObjet().NomClasse(), FXiDest->ClasseObjet().NomClasse()}));
}

TComparateurTableXi::~TComparateurTableXi() = default;

void TComparateurTableXi::Preparer(const TypeEnsembleString& AChampsNonCompares, bool AReutiliser) {
  // Set again on each call, even when the index is kept, because the second pass of the previous
  // run left it null. While it is set, references to the table itself are translated to 0 and
  // noted in FAvecAutoReferencement.
  FTableVerifAutoRef = &FXiSrc->ClasseObjet();
  FAvecAutoReferencement = false;
  if (AReutiliser && FIndexComparaisonChamps && !FIndexComparaisonChamps->Perime() &&
      Texte(FChampsIndexCourant) == Texte(AChampsNonCompares))
    return;
  const std::vector<const TInfoChamp*> LAutoRefs = FXiDest->ChampsAutoReferences();
  std::vector<const TInfoChamp*> LChamps;
  for (const TInfoChamp* C : FXiDest->GetInfosChamps()->GetListeChamps()) {
    if (AChampsNonCompares.Contient(C->FNomChamp)) continue;
    // Self-references take no part in the comparison, since the first pass has put 0 in them.
    if (std::find(LAutoRefs.begin(), LAutoRefs.end(), C) != LAutoRefs.end()) continue;
    if (!C->FComparateur) continue;
    bool LParentPris = false;
    // A field is skipped when one of its parents, at any level, is already taken. This relies on
    // parents being listed before their children. The children of an excluded parent are still
    // considered, each under its own name.
    for (const TInfoChamp* P = C->FParent; P && !LParentPris; P = P->FParent)
      LParentPris = std::find(LChamps.begin(), LChamps.end(), P) != LChamps.end();
    if (LParentPris) continue;
    LChamps.push_back(C);
  }
  // The old index goes first, and its watcher with it. If building the new one raises, the pointer
  // stays empty and the next call builds again.
  FIndexComparaisonChamps.reset();
  FIndexComparaisonChamps = std::make_unique<TIndexComparaisonChamps>(FXiDest, LChamps);
  FChampsIndexCourant = AChampsNonCompares;
  FIndexTrouverArticle = FXiDest->IndexUniqueSansReference();
}

std::vector<Cardinal> TComparateurTableXi::Correspondants(const void* ARecord) const {
  // By the unique index, articles match on their key alone and may still differ elsewhere, which
  // ComparerContenus reports. By the comparison index, they match on all the compared fields at
  // once, so a record changed in one field finds nothing.
  if (FIndexTrouverArticle) {
    const TCardinalDynArray L = FIndexTrouverArticle->ListeNumerosDeCle(ARecord, 0);
    return std::vector<Cardinal>(L.begin(), L.end());
  }
  return FIndexComparaisonChamps->ListeNumerosDeCle(ARecord);
}

Cardinal TComparateurTableXi::IdentDestination(const TXiClientServeur_* ATable, Cardinal ANumero) const {
  const TXiClientServeur_* LDest = nullptr;
  // The table's own pair is tested first, so references to itself need no association; other
  // tables are reached through their comparators.
  if (&ATable->ClasseObjet() == &FXiSrc->ClasseObjet()) LDest = FXiDest;
  else if (FAssociationClasseComparateur)
    if (const TComparateurTableXi* C = FAssociationClasseComparateur->Trouver(ATable->ClasseObjet())) LDest = C->FXiDest;
  if (!LDest)
    throw ExceptionTranslationNumero(Format(u"Aucune correspondance dans la table %s n'a été trouvée pour le numéro %d",
                                            {ATable->ClasseObjet().NomClasse(), ANumero}));
  return LDest->IdentDeNumero(ANumero);
}

Cardinal TComparateurTableXi::TraduireReference(TXiClientServeur_* ATable, Cardinal ANumero, bool AParIdent) {
  // First pass only: the pairs of this table are still incomplete, so the reference becomes 0 and
  // the flag asks for a second pass. In that pass FTableVerifAutoRef is null and the translator is
  // consulted.
  if (FTableVerifAutoRef && &ATable->ClasseObjet() == FTableVerifAutoRef) {
    FAvecAutoReferencement = true;
    return 0;
  }
  if (ANumero == 0) return 0;
  Cardinal LDest = 0;
  // Nothing is searched here: the pair must already be in the translator, so a table has to be
  // compared after the tables it refers to.
  if (!FTranslateurReferences || !FTranslateurReferences->GetReference(ATable->ClasseObjet(), ANumero, LDest))
    throw ExceptionTranslationNumero(Format(u"Aucune correspondance dans la table %s n'a été trouvée pour le numéro %d",
                                            {ATable->ClasseObjet().NomClasse(), ANumero}));
  return AParIdent ? IdentDestination(ATable, LDest) : LDest;
}

// ATable tells how to follow the references in ARecord, so it must match their state: FXiSrc for a
// record as read, FXiDest once its references are translated. With null, references are shown as
// plain values.
String TComparateurTableXi::DecrireArticle(const void* ARecord, const String& ASeparateur,
                                           const TXiClientServeur_* ATable) const {
  String R;
  bool LPremier = true;
  for (const TInfoChamp* C : FChampsAAfficher) {
    if (!LPremier) R += ASeparateur;
    LPremier = false;
    R += C->FNomChamp + u" : " + C->StrContenuChamp(ARecord);
    if (!ATable || !FAssociationClasseComparateur) continue;
    for (const TReferencement* LRef : ATable->ReferencementsDeclares()) {
      if (LRef->Champ() != C) continue;
      const TXiClientServeur_* LTable = LRef->TableDest(ARecord);
      const Cardinal LNumero = LTable ? LRef->NumeroReference(ARecord) : 0;
      if (!LTable || !LTable->ArticleExiste(LNumero)) break;
      const TComparateurTableXi* LComp = FAssociationClasseComparateur->Trouver(LTable->ClasseObjet());
      // The referenced article is described in brackets only if its own comparator was launched
      // with a short list of fields. The null table passed on stops the description at one level,
      // so articles that refer to each other do not loop.
      if (LComp && LComp->FMoinsDeChampsAAfficher && LComp != this)
        R += u" (" + LComp->DecrireArticle(LTable->ContenuArticle(LTable->GetArticle(LNumero, gaException)), u", ", nullptr) +
             u")";
      break;
    }
  }
  return R;
}

// Returns null on success, with ARecord translated and AIdent set to the source ident. When the
// article does not exist, ARecord is left untouched and AIdent is 0. After a failed translation,
// ARecord may hold a mix of source and destination numbers.
TRef<IErreur> TComparateurTableXi::LireEtTraduire(Cardinal ANumero, bool AVerifier, void* ARecord, Cardinal& AIdent) {
  AIdent = 0;
  if (!FXiSrc->ArticleExiste(ANumero))
    return TRef<IErreur>(Construire<TErreur>(true, Format(u"Table source : article numéro %d inexistant", {ANumero})));
  FXiSrc->LireArticle(ANumero, ARecord);
  AIdent = FXiSrc->IdentDeNumero(ANumero);
  TRef<IErreur> LErreur;
  try {
    FXiSrc->TraduireReferences(ARecord, AVerifier, [this](TXiClientServeur_* T, Cardinal N, bool AParIdent) {
      return TraduireReference(T, N, AParIdent);
    });
    return {};
  } catch (const ExceptionTranslationNumero& E) {
    LErreur = Construire<TErreur>(true, u"Référence non trouvée : " + E.Message());
  } catch (const EExceptionReferencementInvalide& E) {
    String L;
    for (const TReferencement* R : E.FReferencements) {
      if (!L.empty()) L += u"\n";
      L += R->ToString();
    }
    LErreur = Construire<TErreur>(true, L);
  } catch (const Exception& E) {
    LErreur = Construire<TErreur>(true, u"Exception déclenchée lors de la translation des references :" + E.Message());
  }
  // The description of the article as read.
  TTampon LLu(FXiSrc);
  // Read again into a fresh buffer, since ARecord may already be partly translated and FXiSrc
  // would misread destination numbers.
  FXiSrc->LireArticle(ANumero, LLu.Donnees());
  TRef<IErreur> LGroupe;
  RegrouperErreurSousTitre(LErreur, LGroupe, u"Erreur sur l'article d'" + DecrireArticle(LLu.Donnees(), CSeparateurLigne, FXiSrc));
  return LGroupe;
}

bool TComparateurTableXi::EnregistrerPaire(Cardinal ANumeroSrc, Cardinal ANumeroDest) {
  // Without a translator no pair is ever accepted, and ComparerArticle then reports each article
  // as having no counterpart.
  if (!FTranslateurReferences) return false;
  const bool LAccepte = FTranslateurReferences->AjouterReference(FXiSrc->ClasseObjet(), ANumeroSrc, ANumeroDest);
  // Kept for the second pass. The flag is already up for the article that raised it, because its
  // references are translated before its pair is recorded.
  if (LAccepte && FAvecAutoReferencement) FNumerosArticlesTrouves.push_back(ANumeroSrc);
  return LAccepte;
}

TRef<IErreur> TComparateurTableXi::ErreurAucunCorrespondant(const void* ARecord) const {
  return TRef<IErreur>(
      Construire<TErreur>(true, u"Table dest : aucun article correspondant à " + DecrireArticle(ARecord, CSeparateurLigne, FXiDest)));
}

TRef<IErreur> TComparateurTableXi::ComparerContenus(const void* ARecord, Cardinal AIdentSrc, Cardinal ANumeroDest) {
  // While self-references are pending, the comparison is put off to the second pass of
  // LancerComparaison, which lowers the flag before calling here again.
  if (FAvecAutoReferencement) return {};
  const void* LDest = FXiDest->ContenuArticle(FXiDest->GetArticle(ANumeroDest, gaException));
  const std::vector<const TInfoChamp*> LDifferents = FIndexComparaisonChamps->CompareContenus(ARecord, LDest);
  if (LDifferents.empty()) return {};
  String LTexte = u"Champs différents";
  // Each line reads source value then destination value: a coefficient of 1 in the source and 2 in
  // the destination gives "Coefficient : 1 => 2".
  for (const TInfoChamp* C : LDifferents)
    LTexte += u"\n" + C->FNomChamp + u" : " + C->StrContenuChamp(ARecord) + u" => " + C->StrContenuChamp(LDest);
  TRef<IErreur> LGroupe;
  RegrouperErreurSousTitre(TRef<IErreur>(Construire<TErreur>(true, LTexte)), LGroupe,
                           Format(u"Les articles d'ident %d et %d sont différents : (Article Source : %s)",
                                  {AIdentSrc, FXiDest->IdentDeNumero(ANumeroDest), DecrireArticle(ARecord, u", ", FXiDest)}));
  return LGroupe;
}

void TComparateurTableXi::ComparerArticle(Cardinal ANumero, TRef<IErreur>& AErreurs, bool& AAvecErreur,
                                          const String& ATitre) {
  TTampon LRecord(FXiSrc);
  Cardinal LIdent = 0;
  TRef<IErreur> LErreur = LireEtTraduire(ANumero, true, LRecord.Donnees(), LIdent);
  if (!LErreur) {
    Cardinal LTrouve = 0;
    for (Cardinal N : Correspondants(LRecord.Donnees()))
      if (EnregistrerPaire(ANumero, N)) {
        LTrouve = N;
        break;
      }
    LErreur = LTrouve == 0 ? ErreurAucunCorrespondant(LRecord.Donnees()) : ComparerContenus(LRecord.Donnees(), LIdent, LTrouve);
  }
  AAvecErreur = static_cast<bool>(LErreur);
  RegrouperErreurSousTitre(LErreur, AErreurs, ATitre);
}

void TComparateurTableXi::LancerComparaison(const TypeEnsembleString& AChampsNonCompares, TRef<IErreur>& AErreur,
                                            TTableauOuvert<String> AChampsAAfficher) {
  AErreur = nullptr;
  // The index is rebuilt for each run, even if the last one used the same fields.
  Preparer(AChampsNonCompares, false);
  FNumerosArticlesTrouves.clear();
  FChampsAAfficher.clear();
  FMoinsDeChampsAAfficher = AChampsAAfficher.size() > 0;
  for (const TInfoChamp* C : FXiSrc->GetInfosChamps()->GetListeChamps()) {
    if (!FMoinsDeChampsAAfficher) {
      FChampsAAfficher.push_back(C);
      continue;
    }
    for (const String& N : AChampsAAfficher)
      if (MinusculesFr(N) == MinusculesFr(C->FNomChamp)) {
        FChampsAAfficher.push_back(C);
        break;
      }
  }
  const String LTitre = u"Table [" + FXiSrc->ClasseObjet().NomClasse() + u"]";
  try {
    // A difference in count is reported but does not stop the comparison. As the loop below
    // follows the source, it is also the only trace of extra destination articles: with 3 source
    // articles all matched and 4 in the destination, this is the sole error.
    if (FXiSrc->NombreArticles() != FXiDest->NombreArticles())
      RegrouperErreurSousTitre(
          TRef<IErreur>(Construire<TErreur>(true, Format(u"Les deux tables n'ont pas le même nombre d'articles : Table source : %d -> Table dest : %d",
                                                 {FXiSrc->NombreArticles(), FXiDest->NombreArticles()}))),
          AErreur, LTitre);
    bool LDerniereErreur = false;
    for (Cardinal N : FXiSrc->ListeNumeros()) ComparerArticle(N, AErreur, LDerniereErreur, LTitre);
    if (FAvecAutoReferencement && !LDerniereErreur) {
      // Both must be reset before the second pass: otherwise self-references would become 0 again
      // and ComparerContenus would return at once. A self-reference whose target was not paired
      // now gives an error from LireEtTraduire.
      FTableVerifAutoRef = nullptr;
      FAvecAutoReferencement = false;
      for (Cardinal N : FNumerosArticlesTrouves) {
        TTampon LRecord(FXiSrc);
        Cardinal LIdent = 0;
        TRef<IErreur> LErreur = LireEtTraduire(N, true, LRecord.Donnees(), LIdent);
        Cardinal LDest = 0;
        if (!LErreur && FTranslateurReferences->GetReference(FXiSrc->ClasseObjet(), N, LDest))
          LErreur = ComparerContenus(LRecord.Donnees(), LIdent, LDest);
        RegrouperErreurSousTitre(LErreur, AErreur, LTitre);
      }
    }
  } catch (...) {
    // Dropping the index also withdraws its watcher from the destination table, so nothing stays
    // hooked after a run, whether it ends normally or by an exception.
    FIndexComparaisonChamps.reset();
    FIndexTrouverArticle = nullptr;
    throw;
  }
  FIndexComparaisonChamps.reset();
  FIndexTrouverArticle = nullptr;
}

// ---------------------------------------------------------------------------------------------
// TComparateurTableXiImportDastrel

TComparateurTableXiImportDastrel::TComparateurTableXiImportDastrel(TXiClientServeur_* AXiSrc, TXiClientServeur_* AXiDest,
                                                                   TTranslateurReference* ATranslateurReferences,
                                                                   TAssociationClasseComparateur* AAssociationClasseComparateur,
                                                                   TypeEnsembleString AChampsNonCompares)
    : TComparateurTableXi(AXiSrc, AXiDest), FChampsNonCompares(std::move(AChampsNonCompares)) {
  SetTranslateurReferences(ATranslateurReferences);
  SetAssociationClasseComparateur(AAssociationClasseComparateur);
}

// Unlike the parent's version, a reference with no pair yet is searched for at once by the
// comparator of its table, which records what it finds. Tables can therefore be handled in any
// order.
Cardinal TComparateurTableXiImportDastrel::TraduireReference(TXiClientServeur_* ATable, Cardinal ANumero, bool AParIdent) {
  if (ANumero == 0) return 0;
  if (FTableVerifAutoRef && &ATable->ClasseObjet() == FTableVerifAutoRef) {
    FAvecAutoReferencement = true;
    return 0;
  }
  Cardinal LDest = 0;
  if (!FTranslateurReferences->GetReference(ATable->ClasseObjet(), ANumero, LDest)) {
    auto* LComp = FAssociationClasseComparateur
                      ? dynamic_cast<TComparateurTableXiImportDastrel*>(FAssociationClasseComparateur->Trouver(ATable->ClasseObjet()))
                      : nullptr;
    // With no comparator able to search, the reference counts as empty rather than as an error.
    // LComp is this very object in the second pass, when a self-reference points to an article not
    // yet paired.
    if (!LComp || LComp == this) return 0;
    TRef<IErreur> LErreur;
    LComp->RechercheDepuisNumero(ANumero, LDest, LErreur);
    if (LErreur)
      throw ExceptionTranslationNumero(Format(u"Aucune correspondance dans la table %s n'a été trouvée pour le numéro %d",
                                              {ATable->ClasseObjet().NomClasse(), ANumero}));
  }
  return AParIdent ? IdentDestination(ATable, LDest) : LDest;
}

Cardinal TComparateurTableXiImportDastrel::Chercher(Cardinal ANumero, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TTampon LRecord(FXiSrc);
  Cardinal LIdent = 0;
  // An article that does not exist has no counterpart (its empty record would match an empty
  // destination article).
  if (!FXiSrc->ArticleExiste(ANumero)) {
    // Called for its error only: on a missing article it stops before reading anything.
    AErreur = LireEtTraduire(ANumero, false, LRecord.Donnees(), LIdent);
    return 0;
  }
  // A translation error is dropped: the search then finds what the record holds.
  (void)LireEtTraduire(ANumero, false, LRecord.Donnees(), LIdent);
  const std::vector<Cardinal> LTrouves = Correspondants(LRecord.Donnees());
  // Exactly one candidate is required. Two destination articles with the same key, say 12 and 15,
  // give the same error as none, whereas ComparerArticle would take the first one accepted.
  if (LTrouves.size() != 1) {
    AErreur = ErreurAucunCorrespondant(LRecord.Donnees());
    return 0;
  }
  EnregistrerPaire(ANumero, LTrouves.front());
  return LTrouves.front();
}

void TComparateurTableXiImportDastrel::RechercheDepuisNumero(Cardinal ANumeroArticleXiSrc, Cardinal& ANumeroArticleXiDest,
                                                             TRef<IErreur>& AErreur) {
  // A search of this table while one is under way (a self-reference reached through another
  // table) finds nothing rather than loop.
  if (FEnCours) {
    ANumeroArticleXiDest = 0;
    AErreur = TRef<IErreur>(Construire<TErreur>(true, u"Table dest : aucun article correspondant à "));
    return;
  }
  // Example: article 1 of table A refers to B, whose article refers back to A. The search in B
  // asks A again, is refused here, drops that error in Chercher and goes on with the record as it
  // stands.
  FEnCours = true;
  try {
    // The index is kept from one search to the next until the destination table changes or this
    // comparator is destroyed, which spares a sort per article.
    Preparer(FChampsNonCompares, true);
    ANumeroArticleXiDest = Chercher(ANumeroArticleXiSrc, AErreur);
    if (FAvecAutoReferencement) {
      FTableVerifAutoRef = nullptr;
      FAvecAutoReferencement = false;
      std::vector<Cardinal> LNumeros;
      // Taking the list also empties it for the next search, as Preparer does not clear it.
      LNumeros.swap(FNumerosArticlesTrouves);
      TRef<IErreur> LIgnoree;
      // The articles are searched again with their self-references now translated. The number and
      // the error given to the caller remain those of the first pass.
      for (Cardinal N : LNumeros) Chercher(N, LIgnoree);
    }
  } catch (...) {
    // Lowered on an exception too, or each later search of this table would be refused as already
    // under way.
    FEnCours = false;
    throw;
  }
  FEnCours = false;
}

}  // namespace qv
