/*
 * Adds sorted indexes, duplicate detection and cascading deletion to the column store. An index
 * keeps a sorted list of external indices and a set of articles waiting to be placed; reads sort
 * the waiting ones first, while indexes with a uniqueness rule place articles at once when valid.
 * A write finds the changed fields, checks references and duplicates, withdraws the article from
 * the indexes concerned, copies the values and inserts it again. That order matters, because an
 * index finds an article by comparing the values it holds at that moment. Walks work on a copied
 * list of articles, so a visitor may delete as it goes.
 */
#include "imports/national/kernel/TableIndexee.h"

#include "core/base/Format.h"
#include "imports/national/kernel/Transitoires.h"

namespace qv {

QV_DEFINIR_CLASSE(TTable, TCustomTable)

// ---------------------------------------------------------------------------------------------
// Indexes

TIndex::TIndex(const String& ANom, TypeRegleUniciteIndex ARegle, const std::vector<Integer>& AChamps, TTable* ATable)
    : FNom(ANom), FTable(ATable), FRegleUnicite(ARegle) {
  // The key comes as triples of field number, direction and comparison mode: {2, dtTriDecroissant,
  // 0, 5, dtTriCroissant, 0} sorts on field 2 descending, then on field 5 ascending. A direction
  // other than dtTriDecroissant counts as ascending.
  for (size_t I = 0; I + 2 < AChamps.size(); I += 3) {
    const Integer Champ = AChamps[I];
    if (Champ < 0 || Champ >= FTable->NombreChamps() || Champ >= TCustomTable::KNombreChampsMaximum)
      LeverErreurEtendue();
    FCle.push_back({Champ, AChamps[I + 1] == dtTriDecroissant ? dtTriDecroissant : dtTriCroissant, AChamps[I + 2]});
    FChampsConcernes.set(static_cast<size_t>(Champ));
  }
  // An index added to a table that already has articles takes them from index 0, which covers the
  // whole table. Index 0 itself is built while the list is empty and starts with none.
  if (FTable->NombreIndex() > 0 && FTable->GetIndex(0))
    for (Integer Indice : FTable->GetIndex(0)->Indices()) FArticlesATrier.insert(Indice);
  // Without a uniqueness rule the sort can wait for the first read, since no duplicate has to be
  // detected.
  if (FRegleUnicite != ruiSansRegle) Trier();
}

// Negative when AArticle sorts before AIndice, positive when after; the first key part that
// differs decides. On a descending part the sign is reversed: 5 against 3 gives -1, so 5 comes
// first. An empty key makes all articles equal.
TypeResultatComparaison TIndex::ComparerArticle(const TypeReferenceArticle& AArticle, Integer AIndice) {
  for (const TPartieCle& Partie : FCle) {
    TCustomChamp* Champ = FTable->GetChamp(Partie.Champ);
    const TypeResultatComparaison C =
        Champ->Comparer(AArticle.TableArticle->GetChamp(Partie.Champ), AArticle.IndiceArticle, AIndice, Partie.Mode, nullptr);
    if (C != 0) return Partie.Direction == dtTriDecroissant ? static_cast<TypeResultatComparaison>(-C) : C;
  }
  return 0;
}

Boolean TIndex::CleNulle(const TypeReferenceArticle& AArticle) {
  // An empty key has no null value to speak of and would otherwise pass the loop below as null.
  if (FCle.empty()) return false;
  for (const TPartieCle& Partie : FCle)
    if (!AArticle.TableArticle->GetChamp(Partie.Champ)->EstValeurNulle(AArticle.IndiceArticle)) return false;
  return true;
}

// Binary search over positions counted from 1, with Bas and Haut as excluded bounds. It answers
// the article's place, or the place where it should be inserted. The article must still hold the
// values it was sorted by. ACleEgale is only ever raised here, so the caller must start it at
// False.
void TIndex::Localiser(Integer AIndice, Integer& APosition, Boolean& ACleEgale, Boolean& ATrouve) {
  ATrouve = false;
  Integer Bas = 0, Haut = static_cast<Integer>(FArticlesTries.size()) + 1;
  const TypeReferenceArticle Article{AIndice, FTable};
  while (Bas + 1 < Haut) {
    const Integer Milieu = (Bas + Haut) / 2;
    const Integer E = FArticlesTries[static_cast<size_t>(Milieu - 1)];
    if (E == AIndice) {
      APosition = Milieu;
      ATrouve = true;
      return;
    }
    const TypeResultatComparaison C = ComparerArticle(Article, E);
    if (C < 0) {
      Haut = Milieu;
    } else if (C > 0) {
      Bas = Milieu;
    } else {
      // Equal keys are ordered by external index, which makes the order total and lets a placed
      // article be found among its equals. With 4, 7 and 9 under one key, 8 goes right of 7, then
      // left of 9, and gets position 3.
      ACleEgale = true;
      if (AIndice < E)
        Haut = Milieu;
      else
        Bas = Milieu;
    }
  }
  APosition = Haut;
}

// Places the article now, or leaves it in the waiting set. It is placed when Trier forces it, or
// when a valid index with a uniqueness rule meets a new article or a changed key. An index without
// a rule, or one still loading, only notes it for the next sort. False means that the key is
// already taken.
Boolean TIndex::Inserer(Integer AIndice, const TypeNumerosChamp& AChamps, Boolean AForcer, Boolean ANouveau) {
  if (AForcer || FEtat == EI_Valide) {
    if (AForcer || (FRegleUnicite != ruiSansRegle && (ANouveau || Concerne(AChamps)))) {
      Integer Position = 0;
      Boolean CleEgale = false, Trouve = false;
      Localiser(AIndice, Position, CleEgale, Trouve);
      // An article may be waiting though still in place, as after a write during loading that left
      // its key alone. Inserting it again would list it twice.
      if (Trouve) {
        FArticlesATrier.erase(AIndice);
        return true;
      }
      // Under ruiCleUniqueSiNonNulle, articles whose key parts are all null may share that key;
      // under the strict rule they may not.
      if (CleEgale && FRegleUnicite != ruiSansRegle &&
          !(FRegleUnicite == ruiCleUniqueSiNonNulle && CleNulle({AIndice, FTable})))
        return false;
      FArticlesTries.insert(FArticlesTries.begin() + (Position - 1), AIndice);
      FArticlesATrier.erase(AIndice);
      return true;
    }
    // The key has not changed, so the article's place still holds.
    if (!ANouveau && !Concerne(AChamps)) return true;
  } else if (FEtat == EI_Detruite) {
    return true;
  }
  FArticlesATrier.insert(AIndice);
  return true;
}

// Must run before the new values are copied, because Localiser searches by the values the article
// has now. On a modification the article moves to the waiting set, from which Inserer or the next
// sort places it again; on a deletion it leaves the index.
void TIndex::Retirer(Integer AIndice, const TypeNumerosChamp& AChamps, Boolean ASuppression) {
  if ((ASuppression || Concerne(AChamps)) && !FArticlesATrier.count(AIndice)) {
    Integer Position = 0;
    Boolean CleEgale = false, Trouve = false;
    Localiser(AIndice, Position, CleEgale, Trouve);
    if (Trouve) FArticlesTries.erase(FArticlesTries.begin() + (Position - 1));
    if (!ASuppression) FArticlesATrier.insert(AIndice);
  } else if (ASuppression) {
    FArticlesATrier.erase(AIndice);
  }
}

Boolean TIndex::Trier() {
  // Each successful insertion takes its article out of the set, which ends the loop. A duplicate
  // stops the sort and stays in the set, with those not yet handled.
  while (!FArticlesATrier.empty())
    if (!Inserer(*FArticlesATrier.begin(), {}, true, false)) return false;
  return true;
}

void TIndex::SetEtat(TypeEtatInstance AEtat) {
  if (AEtat == FEtat) return;
  // An index that cannot be sorted stays in loading; TTable::SetEtat sees the refusal by reading
  // the state back.
  if (FEtat == EI_EnChargement && AEtat == EI_Valide && FRegleUnicite != ruiSansRegle && !Trier()) return;
  FEtat = AEtat;
}

// Finds the first article whose key is not below the one sought. With keys 10, 20, 20, 30: seeking
// 20 gives rrExact at position 2, seeking 25 gives rrSuivant at position 4, and seeking 40 gives
// rrPasTrouve with KIndiceArticleNul. The article sought may belong to another table, as long as
// its fields have the same numbers.
TypeResultatRecherche TIndex::ChercherArticle(const TypeReferenceArticle& AArticle, Integer& APosition,
                                              Boolean& ACleEgale) {
  TypeResultatRecherche Resultat = rrPasTrouve;
  Trier();
  APosition = KIndiceArticleNul;
  ACleEgale = false;
  const auto Nombre = static_cast<Integer>(FArticlesTries.size());
  Integer Bas = 0, Haut = Nombre + 1;
  while (Bas + 1 < Haut) {
    const Integer Milieu = (Bas + Haut) / 2;
    const Integer E = FArticlesTries[static_cast<size_t>(Milieu - 1)];
    const TypeResultatComparaison C = ComparerArticle(AArticle, E);
    // An article of this table met at its own place ends the search there, even if others share
    // its key.
    if (AArticle.TableArticle == FTable && AArticle.IndiceArticle == E && C == 0) {
      Haut = Milieu;
      Resultat = rrExact;
      APosition = Milieu;
      break;
    }
    if (C < 0) {
      Haut = Milieu;
    } else if (C > 0) {
      Bas = Milieu;
    } else {
      ACleEgale = true;
      Resultat = rrExact;
      // The search goes on to the left after a match, so as to reach the first of several equal
      // keys.
      Haut = Milieu;
      APosition = Milieu;
    }
  }
  if (APosition == KIndiceArticleNul) APosition = Haut;
  if (APosition > Nombre) {
    APosition = KIndiceArticleNul;
    return rrPasTrouve;
  }
  return Resultat == rrExact ? rrExact : rrSuivant;
}

Boolean TIndex::EstDoublon(const TypeReferenceArticle& AArticle, const TypeNumerosChamp& AChamps) {
  // A write that touches no key field cannot create a duplicate.
  if (FRegleUnicite == ruiSansRegle || !Concerne(AChamps)) return false;
  // The article itself, already placed, is no duplicate of itself.
  Integer Position = 0;
  Boolean CleEgale = false;
  ChercherArticle(AArticle, Position, CleEgale);
  if (CleEgale && AArticle.TableArticle == FTable) {
    CleEgale = false;
    // The search does not tell which article had the equal key, so the list is scanned for one
    // other than the article itself.
    for (Integer E : FArticlesTries)
      if (E != AArticle.IndiceArticle && ComparerArticle(AArticle, E) == 0) {
        CleEgale = true;
        break;
      }
  }
  if (FRegleUnicite == ruiCleUniqueSiNonNulle && CleNulle(AArticle)) return false;
  return CleEgale;
}

Integer TIndex::Nombre() {
  Trier();
  return static_cast<Integer>(FArticlesTries.size());
}

// Positions start at 1; one outside the sorted list gives KIndiceArticleNul.
Integer TIndex::IndiceParPosition(Integer APosition) {
  Trier();
  return APosition >= 1 && APosition <= static_cast<Integer>(FArticlesTries.size())
             ? FArticlesTries[static_cast<size_t>(APosition - 1)]
             : KIndiceArticleNul;
}

// The list is returned by value, so a caller can go through it while the index changes.
std::vector<Integer> TIndex::Indices() {
  Trier();
  return FArticlesTries;
}

void TIndex::SaveToXMLNode(TNoeudXml& ANoeud, TypeSetGenreContenuExportXML AGenreContenu, TNoeudXml& ANoeudCree) {
  // The caller gets an empty node when the schema is not exported.
  ANoeudCree = TNoeudXml();
  if (!AGenreContenu.Contient(gceSchema)) return;
  ANoeudCree = ANoeud.AjouterElement(u"index");
  ANoeudCree.DefinirAttribut(u"nom", FNom);
  // Subscripted by the rule's value, so the texts must keep the order of TypeRegleUniciteIndex.
  static const char16_t* const Unicite[] = {u"sans", u"unique", u"saufzero"};
  ANoeudCree.DefinirAttribut(u"unicite", Unicite[FRegleUnicite]);
  for (const TPartieCle& Partie : FCle) {
    TNoeudXml Champ;
    FTable->GetChamp(Partie.Champ)->SaveToXMLNode(ANoeudCree, gceSchema, Champ);
    Champ.DefinirAttribut(u"sens", Partie.Direction == dtTriDecroissant ? u"decroissant" : u"croissant");
    Champ.DefinirAttribut(u"mode", Format(u"%d", {Partie.Mode}));
  }
}

// ---------------------------------------------------------------------------------------------
// Walks

Boolean ParcourirListe(TListeArticles& AListe, const TTraiterArticle& ATraiter) {
  // A null table counts as a dead article, so null references are dropped without being followed.
  auto Existe = [](const TypeReferenceArticle& R) { return R.TableArticle && R.TableArticle->ArticleExiste(R.IndiceArticle); };
  Boolean Resultat = false;
  size_t I = 0;
  while (I < AListe.size()) {
    if (!Existe(AListe[I])) {
      AListe.erase(AListe.begin() + static_cast<std::ptrdiff_t>(I));
      continue;
    }
    // Copied, because the visitor may alter the list and invalidate a reference into it.
    const TypeReferenceArticle Article = AListe[I];
    Resultat = ATraiter(static_cast<Integer>(I), Article);
    // The entry is removed only if the slot still holds the article just visited. If visiting A in
    // {A, B, C} deletes A and C, A is erased, B moves to rank 0 and is visited next, and C is
    // dropped without a visit.
    if (I < AListe.size() && AListe[I] == Article && !Existe(Article))
      AListe.erase(AListe.begin() + static_cast<std::ptrdiff_t>(I));
    else
      ++I;
    if (Resultat) break;
  }
  // A list left empty answers False, even when the visitor asked to stop.
  return AListe.empty() ? false : Resultat;
}

// ---------------------------------------------------------------------------------------------
// Tables

TTable::TTable(TypeClasseArticle AClasseArticle, Boolean ADeclarerIndex, TBase* ABase)
    : TCustomTable(AClasseArticle, ABase) {
  // The fields already exist here, built by the base constructor; TIndex needs them to check the
  // field numbers of its key.
  if (ADeclarerIndex) DeclarerIndex();
  // Marks the limit between the class's own indexes, which SupprimerIndex refuses to drop, and
  // those added later.
  FNombreIndexDeclares = NombreIndex();
}

TTable::~TTable() {
  FEtat = EI_Detruite;
  FIndex.clear();
}

void TTable::DeclarerIndex() {
  // With an empty key, index 0 orders the articles by external index. It supplies the initial
  // content of later indexes and the order of the walk in Verifier.
  AjouterIndex(u"Index0", {}, ruiSansRegle);
  for (TypeClasseArticle C = FClasseArticle; C; C = C->Parent) {
    // The most derived class's own declaration; an ancestor's is inherited unless hidden.
    if (C->DeclarerIndex) {
      C->DeclarerIndex(this);
      break;
    }
  }
}

String TTable::GetMessageErreur() const {
  const String Message = TexteCode(FCodeErreur);
  return Message.empty() ? Message : Format(u"Table de %s : %s", {NomClasseArticle(), Message});
}

TIndex* TTable::GetIndex(Integer ANumero) const {
  if (ANumero < 0 || ANumero >= NombreIndex()) LeverErreurEtendue();
  return FIndex[static_cast<size_t>(ANumero)].get();
}

// A dropped index leaves an empty slot, reported here as -4; a number outside the list raises in
// GetIndex instead.
TIndex* TTable::IndexExistant(Integer ANumero) {
  TIndex* Index = GetIndex(ANumero);
  if (!Index) FCodeErreur = -4;
  return Index;
}

// Answers the new index's number, or KIndiceArticleNul when its construction raises, for instance
// on a field number outside the table. The index joins the list only once it is built.
Integer TTable::AjouterIndex(const String& ANom, const std::vector<Integer>& AChamps, TypeRegleUniciteIndex ARegle) {
  try {
    auto Index = std::make_unique<TIndex>(ANom, ARegle, AChamps, this);
    FIndex.push_back(std::move(Index));
    return NombreIndex() - 1;
  } catch (const std::exception&) {
    return KIndiceArticleNul;
  }
}

void TTable::SupprimerIndex(Integer ANumero) {
  // The slot is emptied, not erased, so that the indexes after it keep their numbers.
  if (ANumero >= FNombreIndexDeclares && ANumero < NombreIndex()) FIndex[static_cast<size_t>(ANumero)].reset();
}

void TTable::SetEtat(TypeEtatInstance AEtat) {
  if (AEtat == FEtat) return;
  for (auto& Index : FIndex) {
    if (!Index) continue;
    Index->SetEtat(AEtat);
    // An index keeps its old state when its sort meets a duplicate; the table then keeps its own
    // and reports -5.
    if (Index->Etat() != AEtat) {
      FCodeErreur = -5;
      return;
    }
  }
  FEtat = AEtat;
}

// Creates an article when AIndice is null, otherwise rewrites an existing one. Only the fields
// that differ are written and only the indexes whose key they touch are disturbed: an article
// whose key goes from 10 to 30 is withdrawn at 10, receives its value, then is placed at 30.
Boolean TTable::AssignerArticle(const TypeReferenceArticle& AArticle, Integer& AIndice) {
  const Boolean Creation = AIndice == KIndiceArticleNul;
  TypeNumerosChamp Champs;
  if (Creation) {
    for (Integer I = 0; I < NombreChamps(); ++I) Champs.set(static_cast<size_t>(I));
  } else {
    if (!ArticleExiste(AIndice)) {
      FCodeErreur = -1;
      return false;
    }
    for (Integer I = 0; I < NombreChamps(); ++I) {
      const TypeResultatComparaison C =
          GetChamp(I)->Comparer(AArticle.TableArticle->GetChamp(I), AArticle.IndiceArticle, AIndice, 0, nullptr);
      if (C == -1 || C == 1) Champs.set(static_cast<size_t>(I));
    }
  }
  if (Champs.none()) return true;
  // Every reference is checked before any value is written.
  VerifierReferencementInterne(AArticle, Champs);
  // While loading, duplicates are not looked for at each write; they come out in the sort made
  // when the state becomes valid. Index 0 is skipped, as it has no uniqueness rule.
  if (FEtat != EI_EnChargement)
    for (size_t I = 1; I < FIndex.size(); ++I)
      if (FIndex[I] && FIndex[I]->EstDoublon(AArticle, Champs)) {
        FCodeErreur = -2;
        return false;
      }
  if (Creation) {
    // Allocated after the checks, so a refused reference or a duplicate uses up no index.
    AIndice = AllouerArticle();
    if (AIndice < 0) {
      AIndice = KIndiceArticleNul;
      FCodeErreur = -3;
      return false;
    }
  } else {
    // Withdrawn while the old values are still in the fields, since the indexes search by them.
    for (auto& Index : FIndex)
      if (Index) Index->Retirer(AIndice, Champs, false);
  }
  for (Integer I = 0; I < NombreChamps(); ++I)
    if (Champs.test(static_cast<size_t>(I)))
      GetChamp(I)->CopierValeur(AArticle.TableArticle->GetChamp(I), AArticle.IndiceArticle, AIndice);
  for (size_t I = 0; I < FIndex.size(); ++I) {
    if (!FIndex[I] || FIndex[I]->Inserer(AIndice, Champs, false, Creation)) continue;
    for (size_t J = 0; J < I; ++J)
      if (FIndex[J]) FIndex[J]->Retirer(AIndice, Champs, Creation);
    FCodeErreur = -3;
    return false;
  }
  return true;
}

Integer TTable::AjouterArticle(const TypeReferenceArticle& AArticle) {
  Integer Indice = KIndiceArticleNul;
  // The class must be the same one, not a descendant, because values are copied by field number.
  if (!AArticle.TableArticle || !AArticle.TableArticle->ArticleExiste(AArticle.IndiceArticle) ||
      AArticle.TableArticle->ClasseArticle() != FClasseArticle) {
    FCodeErreur = -1;
    return KIndiceArticleNul;
  }
  if (!AssignerArticle(AArticle, Indice)) return KIndiceArticleNul;
  // The number handed to callers is the external index plus one.
  return Indice + 1;
}

// Applies each referencing field's deletion rule before the article goes. The filter does two
// jobs: it keeps the articles to delete in cascade, and rewrites on the spot the references that
// take the default article. Under the other rules the reference is left as it is at this step.
Boolean TTable::TesterReferencants(Integer AIndiceExterne) {
  if (!ArticleExiste(AIndiceExterne)) {
    FCodeErreur = -1;
    return false;
  }
  const TypeReferenceArticle Reference{AIndiceExterne, this};
  TListeArticles ASupprimer = TReferentiel::ChercherReferencants(
      Reference, [&](TChampReference* AChamp, Integer AIndice) -> Boolean {
        switch (AChamp->RegleSuppression()) {
          case RSR_Suppression:
            return true;
          case RSR_ValeurParDefaut: {
            const TypeReferenceArticle Defaut = FClasseArticle->ArticleParDefaut(this);
            // The default article is the deleted one: the reference becomes null.
            AChamp->SetValeur(AIndice, Defaut == Reference ? ReferenceArticleNulle : Defaut);
            return false;
          }
          default:
            return false;
        }
      });
  // The cascade starts once the search is over, so no article is deleted while the tables are
  // being searched. It recurses through SupprimerArticle; articles that a nested cascade has
  // already removed are passed over by ParcourirListe.
  const Boolean Echec = ParcourirListe(ASupprimer, [](Integer, const TypeReferenceArticle& AArticle) -> Boolean {
    return !AArticle.TableArticle->SupprimerArticle(AArticle.IndiceArticle);
  });
  if (Echec) {
    FCodeErreur = -6;
    return false;
  }
  return true;
}

// Asks the class first, then deals with the referencing articles, and only then removes the
// article itself. A refusal by the class thus comes before the cascade touches other articles.
Boolean TTable::SupprimerArticle(Integer AIndiceExterne) {
  if (!ArticleExiste(AIndiceExterne)) {
    FCodeErreur = -1;
    return false;
  }
  if (!FClasseArticle->TesterSuppression(this, AIndiceExterne)) {
    FCodeErreur = -6;
    return false;
  }
  if (!TesterReferencants(AIndiceExterne)) {
    if (FCodeErreur != -1) FCodeErreur = -6;
    return false;
  }
  // A cascade may have reached this very article through a cycle of references.
  if (!ArticleExiste(AIndiceExterne)) return true;
  for (auto& Champ : FChamps) Champ->Desindexer(AIndiceExterne, true);
  // The indexes find the article by its values, so they must let go of it before EffacerNumero
  // removes them.
  for (auto& Index : FIndex)
    if (Index) Index->Retirer(AIndiceExterne, {}, true);
  // No transient article stays bound to the deleted article; they keep their values.
  if (TTableDeTransitoires* Transitoires = TGestionnaireTablesTransitoires::Existante(FClasseArticle))
    Transitoires->OublierOrigine(AIndiceExterne, this);
  if (!EffacerNumero(AIndiceExterne + 1)) {
    FCodeErreur = -6;
    return false;
  }
  return true;
}

void TTable::Verifier(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  Parcourir(0, [&](Integer, const TypeReferenceArticle& AArticle) {
    TRef<IErreur> Erreur;
    VerifierReferences(AArticle.IndiceArticle, Erreur);
    if (Erreur) Erreur->RattacherA(AErreur, u"Erreur Verification Articles");
    // Answering False keeps the walk going, so the errors of all the articles are gathered.
    return false;
  });
}

void TTable::Assign(TCustomTable* ATable) {
  TCustomTable::Assign(ATable);
  auto* Source = dynamic_cast<TTable*>(ATable);
  if (!Source || Source == this) return;
  // The declared indexes are matched by number and take over the source's order instead of sorting
  // again.
  for (Integer I = 0; I < FNombreIndexDeclares && I < Source->NombreIndex(); ++I)
    if (FIndex[static_cast<size_t>(I)] && Source->FIndex[static_cast<size_t>(I)])
      FIndex[static_cast<size_t>(I)]->CopierOrdre(*Source->FIndex[static_cast<size_t>(I)]);
}

void TTable::SaveToXMLNode(TNoeudXml& ANoeud, TypeSetGenreContenuExportXML AGenreContenu, TNoeudXml& ANoeudCree) {
  TCustomTable::SaveToXMLNode(ANoeud, AGenreContenu, ANoeudCree);
  if (!AGenreContenu.Contient(gceSchema)) return;
  // Starts at 1: index 0 has no key to describe.
  for (Integer I = 1; I < FNombreIndexDeclares; ++I) {
    TNoeudXml Index;
    if (FIndex[static_cast<size_t>(I)]) FIndex[static_cast<size_t>(I)]->SaveToXMLNode(ANoeudCree, {gceSchema}, Index);
  }
}

Integer TTable::AjouterArticle(TArticle* AArticle) {
  if (!AArticle || !AArticle->EstValide()) {
    FCodeErreur = -1;
    return KIndiceArticleNul;
  }
  auto* Transitoires = AArticle->EstTransitoire() ? static_cast<TTableDeTransitoires*>(AArticle->TableObjet()) : nullptr;
  // The transient article loses its origin before the addition and is bound to the new article
  // only on success; after a failure it has no origin.
  if (Transitoires) Transitoires->LierOrigine(KIndiceArticleNul, nullptr, false, AArticle->Indice());
  const Integer Numero = AjouterArticle(AArticle->Valeurs());
  if (Numero != KIndiceArticleNul && Transitoires) Transitoires->LierOrigine(Numero - 1, this, false, AArticle->Indice());
  return Numero;
}

TRef<TArticle> TTable::GetArticle(Integer ANumero, Integer AMode) {
  if (ANumero < 1 || !ArticleExiste(ANumero - 1)) {
    FCodeErreur = -1;
    return {};
  }
  // Mode 1 has the class's transient table create an article from this one; in the other modes the
  // caller shares the table's own object for that index.
  if (AMode == 1) return TGestionnaireTablesTransitoires::TableDeTransitoires(FClasseArticle)->CreerArticle(this, ANumero);
  return TRef<TArticle>(GetArticleObjet(ANumero - 1));
}

TRef<TArticle> TTable::GetArticleParPosition(Integer AIndex, Integer APosition, Integer AMode) {
  const Integer Numero = NumeroParPosition(APosition, AIndex);
  if (Numero == KIndiceArticleNul) {
    // A position past the end leaves no code in NumeroParPosition, so -1 is set here; the -4 of a
    // dropped index is kept.
    if (FCodeErreur != -4) FCodeErreur = -1;
    return {};
  }
  return GetArticle(Numero, AMode);
}

// Answers a position in the index, not an article number; NumeroParPosition converts one into the
// other. AResultat tells an exact match from the next greater key.
Integer TTable::Chercher(const TypeReferenceArticle& AArticle, Integer AIndex, TypeResultatRecherche& AResultat) {
  AResultat = rrPasTrouve;
  TIndex* Index = IndexExistant(AIndex);
  if (!Index) return KIndiceArticleNul;
  Integer Position = 0;
  Boolean CleEgale = false;
  AResultat = Index->ChercherArticle(AArticle, Position, CleEgale);
  return Position;
}

Integer TTable::ChercherPosition(const TypeReferenceArticle& AArticle, Integer AIndex) {
  TypeResultatRecherche Resultat = rrPasTrouve;
  return Chercher(AArticle, AIndex, Resultat);
}

Integer TTable::NumeroParPosition(Integer APosition, Integer AIndex) {
  if (APosition > TGestionnaireIndicesExternes::KIndiceMaximum) {
    FCodeErreur = -1;
    return KIndiceArticleNul;
  }
  TIndex* Index = IndexExistant(AIndex);
  if (!Index) return KIndiceArticleNul;
  const Integer E = Index->IndiceParPosition(APosition);
  return E == KIndiceArticleNul ? KIndiceArticleNul : E + 1;
}

void TTable::ListeArticles(Integer AIndex, TListeArticles& AListe) {
  AListe.clear();
  TIndex* Index = IndexExistant(AIndex);
  if (!Index) return;
  for (Integer E : Index->Indices()) AListe.push_back({E, this});
}

// The list is taken before the first visit, so articles added by the visitor are not visited and
// those it deletes are skipped.
Boolean TTable::Parcourir(Integer AIndex, const TTraiterArticle& ATraiter) {
  TListeArticles Liste;
  ListeArticles(AIndex, Liste);
  return ParcourirListe(Liste, ATraiter);
}

}  // namespace qv
