/*
 * Serves working copies of articles out of one table per article class, and passes writes and
 * deletions made on a copy to the original it is bound to. Two columns handled apart from the
 * inherited FChamps, the original's reference and a reuse flag, carry the state of each slot, so
 * allocation, release, recycling and collection must each treat them as well. A slot goes from
 * CreerArticle, which binds it, to Recycler, which flags it, and back to CreerArticle. The tables
 * are found through one association, built at the first request and dropped by Finaliser.
 */
#include "imports/national/kernel/Transitoires.h"

#include "imports/national/kernel/AssociationClasseObjet.h"
#include "imports/national/kernel/TableIndexee.h"

namespace qv {

QV_DEFINIR_CLASSE(TTableDeTransitoires, TCustomTable)

QV_RESOURCESTRING(SCollecteInstancesValides, u"Attention : Collecte d'instances valides : Classe article = ")

TTableDeTransitoires::TTableDeTransitoires(TypeClasseArticle AClasseArticle)
    : TCustomTable(AClasseArticle, nullptr, true),
      FArticleOrigine(std::make_unique<TChampReference>(u"ArticleOrigine", &FGestionnaireIndices, this, AClasseArticle,
                                                        true, RSR_ValeurParDefaut)),
      FArticleARecycler(std::make_unique<TChampBooleen>(u"ArticleARecycler", false, &FGestionnaireIndices, this)) {}

TTableDeTransitoires::~TTableDeTransitoires() { TGestionnaireTablesTransitoires::Oublier(FClasseArticle); }

// A negative index from the inherited allocation is returned before the two columns are touched;
// otherwise both gain a value for the slot, keeping them in step with the inherited fields.
Integer TTableDeTransitoires::AllouerArticle() {
  const Integer Indice = TCustomTable::AllouerArticle();
  if (Indice < 0) return Indice;
  FArticleOrigine->InsererValeur(Indice);
  FArticleARecycler->InsererValeur(Indice);
  return Indice;
}

void TTableDeTransitoires::LibererArticle(Integer AIndiceInterne, Integer AIndiceExterne) {
  TCustomTable::LibererArticle(AIndiceInterne, AIndiceExterne);
  FArticleOrigine->SupprimerValeur(AIndiceInterne);
  FArticleARecycler->SupprimerValeur(AIndiceInterne);
}

TypeReferenceArticle TTableDeTransitoires::GetReferenceArticle(Integer AIndice) {
  return FArticleOrigine->GetValeur(AIndice);
}

TCustomTable* TTableDeTransitoires::TableOrigine(Integer AIndice) { return GetReferenceArticle(AIndice).TableArticle; }

// References hold indices from 0 while numbers start at 1: an original at index 4 gives number 5.
Integer TTableDeTransitoires::NumeroOrigine(Integer AIndice) {
  const TypeReferenceArticle R = GetReferenceArticle(AIndice);
  return EstReferenceNulle(R) ? KIndiceArticleNul : R.IndiceArticle + 1;
}

void TTableDeTransitoires::LierOrigine(Integer AIndiceOrigine, TCustomTable* ATable, Boolean ACopier, Integer AIndice) {
  FArticleOrigine->SetReference(AIndiceOrigine, ATable, AIndice);
  if (ACopier && ATable && AIndiceOrigine != KIndiceArticleNul) AssignerValeurs(ATable, AIndiceOrigine, AIndice);
}

// The null reference is what an unbound slot holds, so there is nothing to undo for it.
void TTableDeTransitoires::OublierOrigine(Integer AIndiceOrigine, TCustomTable* ATable) {
  const TypeReferenceArticle R{AIndiceOrigine, ATable};
  if (!EstReferenceNulle(R)) FArticleOrigine->AnnulerReferences(R);
}

// ANumero is this table's number, the call below takes the original's: number 3 reads slot 2, and
// if that is bound to index 7, article number 8 is modified.
Boolean TTableDeTransitoires::ModifierNumero(Integer ANumero, const TypeReferenceArticle& AArticle) {
  const TypeReferenceArticle Origine = GetReferenceArticle(ANumero - 1);
  if (!Origine.TableArticle) {
    FCodeErreur = -10;
    return false;
  }
  return Origine.TableArticle->ModifierNumero(Origine.IndiceArticle + 1, AArticle);
}

// When the original's table refuses, the slot stays bound and the code becomes -6; the binding is
// cleared only after a successful deletion.
Boolean TTableDeTransitoires::SupprimerArticle(Integer AIndiceExterne) {
  const TypeReferenceArticle Origine = GetReferenceArticle(AIndiceExterne);
  if (EstReferenceNulle(Origine)) return true;
  if (!Origine.TableArticle->SupprimerArticle(Origine.IndiceArticle)) {
    FCodeErreur = -6;
    return false;
  }
  FArticleOrigine->SetValeur(AIndiceExterne, ReferenceArticleNulle);
  return true;
}

String TTableDeTransitoires::GetMessageErreur() const {
  switch (FCodeErreur) {
    case -9: return u"TableDeTransitoires : Pas de champ original";
    case -10: return u"TableDeTransitoires : Pas d'article original";
    default: return TCustomTable::GetMessageErreur();
  }
}

TRef<TArticle> TTableDeTransitoires::CreerArticle(TCustomTable* ATable, Integer ANumero) {
  Integer Slot = KIndiceArticleNul;
  Integer Libre = KIndiceArticleNul;
  if (FArticleARecycler->Chercher(true, Libre)) {
    Slot = Libre;
    // The flag is cleared at once, otherwise the next call could hand out the same slot again.
    FArticleARecycler->SetValeur(Slot, false);
  } else {
    Slot = AllouerArticle();
    if (Slot < 0) return {};
  }
  TRef<TArticle> Article(GetArticleObjet(Slot));
  if (ANumero != KIndiceArticleNul) LierOrigine(ANumero - 1, ATable, true, Slot);
  return Article;
}

// An article of another table, or one whose slot no longer exists, is ignored. The slot stays
// allocated, so FNombreArticles does not change.
void TTableDeTransitoires::Recycler(TArticle* AArticle) {
  if (!AArticle || AArticle->TableObjet() != this || !ArticleExiste(AArticle->Indice())) return;
  Integer Position = 0;
  // ViderValeur works on the internal position, while Desindexer and SetValeur take the external
  // index, hence the conversion.
  if (!FGestionnaireIndices.IndiceExterneEnIndiceInterne(AArticle->Indice(), Position)) return;
  for (auto& Champ : FChamps) {
    Champ->Desindexer(AArticle->Indice(), true);
    Champ->ViderValeur(Position);
  }
  FArticleOrigine->ViderValeur(Position);
  FArticleARecycler->SetValeur(AArticle->Indice(), true);
}

Integer TTableDeTransitoires::NombreLibres() const {
  Integer N = 0;
  for (Integer P = 0; P < FArticleARecycler->NombreValeurs(); ++P) N += FArticleARecycler->Tableau().GetElement(P) ? 1 : 0;
  return N;
}

void TTableDeTransitoires::Collecter(TypeOptionsCollecte AModeCollectable, TRef<IErreur>& AErreur) {
  // Must come before the emptying, which resets both counts: with 5 slots of which 3 are free, 2
  // are still in use and the warning is traced.
  if (NombreLibres() < FNombreArticles) TraceurParDefaut()->TracerChaine(Texte(SCollecteInstancesValides) + NomClasseArticle());
  LibererObjetsArticles();
  FGestionnaireIndices.Vider();
  for (auto& Champ : FChamps) Champ->Vider();
  FArticleOrigine->Vider();
  FArticleARecycler->Vider();
  FNombreArticles = 0;
  TCustomTable::Collecter(AModeCollectable, AErreur);
}

// ---------------------------------------------------------------------------------------------

namespace {

using TTablesTransitoires = TAssociationClasseObjet<TTableDeTransitoires>;

// Created on first use, freed by the finalisation of the classes.
TTablesTransitoires*& Tables() {
  // Returned by reference so that callers can set the pointer and Finaliser can clear it.
  static TTablesTransitoires* LTables = nullptr;
  return LTables;
}

void Finaliser() {
  TTablesTransitoires* A = Tables();
  // Cleared before the delete: a table destroyed by it calls Oublier, which then finds no
  // association and returns at once.
  Tables() = nullptr;
  delete A;
}

}  // namespace

TTableDeTransitoires* TGestionnaireTablesTransitoires::TableDeTransitoires(TypeClasseArticle AClasseArticle) {
  if (!Tables()) {
    Tables() = new TTablesTransitoires(true, false);
    // Asked for only when the association is created, so once for each association built.
    TClasseFinalisable::DemanderFinalisation(&Finaliser);
  }
  if (TTableDeTransitoires* T = Tables()->Valeur(AClasseArticle->Classe)) return T;
  auto* T = Construire<TTableDeTransitoires>(AClasseArticle);
  Tables()->Associer(AClasseArticle->Classe, T);
  return T;
}

TTableDeTransitoires* TGestionnaireTablesTransitoires::Existante(TypeClasseArticle AClasseArticle) {
  return Tables() ? Tables()->Valeur(AClasseArticle->Classe) : nullptr;
}

// The table's destructor calls this too; a class without a table, or whose table is not being
// destroyed, is associated with nil instead.
void TGestionnaireTablesTransitoires::Oublier(TypeClasseArticle AClasseArticle) {
  if (!Tables()) return;
  // Taken out without being freed: the table being freed asks.
  if (TTableDeTransitoires* T = Tables()->Valeur(AClasseArticle->Classe); T && T->EstEnDestruction())
    Tables()->Retirer(AClasseArticle->Classe);
  else
    Tables()->Associer(AClasseArticle->Classe, nullptr);
}

}  // namespace qv
