/*
 * Stores the articles of one class as columns, one field object per published field, and manages
 * their life from allocation to release. Construction builds the field list from the class's
 * lineage, then declares the table to the referential and to the thread's collectables;
 * destruction undoes this. Articles are known outside by a stable external index, while the fields
 * remove values by internal position, so the index manager and the fields must change together.
 * Article objects are handed out on demand and detached when their article, their table or their
 * numbering goes.
 */
#include "imports/national/kernel/Table.h"

#include "core/base/Format.h"
#include "imports/national/kernel/Referentiel.h"
#include "imports/national/kernel/ServiceCollectables.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EReferencementExterne)
QV_DEFINIR_EXCEPTION(EDeclarationArticle)
QV_DEFINIR_CLASSE(TCustomTable, TObjetInterfacable)

void TArticle::DeclarerMetaInfo() {
  // Under each value type's meta-information name and its aliases.
  DeclarerClasseChamp<TChampBooleen>(u"BOOLEAN");
  for (const char16_t* Nom : {u"CARDINAL", u"LONGWORD", u"LONGCARD", u"UINT32"}) DeclarerClasseChamp<TChampCardinal>(Nom);
  for (const char16_t* Nom : {u"INTEGER", u"LONGINT"}) DeclarerClasseChamp<TChampInteger>(Nom);
  DeclarerClasseChamp<TChampInt64>(u"INT64");
  for (const char16_t* Nom : {u"REAL", u"DOUBLE"}) DeclarerClasseChamp<TChampReal>(Nom);
  DeclarerClasseChamp<TChampSingle>(u"SINGLE");
  DeclarerClasseChamp<TChampString>(u"STRING");
  DeclarerClasseChamp<TChampTDateTime>(u"TDATETIME");
  DeclarerClasseChamp<TChampDuree>(u"TYPEDUREE");
}

// Walks the lineage from the root class down, so inherited fields come first and a field has the
// same number in a class and in its descendants. If the ancestors declare positions 0 to 2, the
// next class must start at 3; declaring 2 or 4 raises EDeclarationArticle.
TListeChampsPublies ConstruireListeChampsPublies(TypeClasseArticle AClasse) {
  TListeChampsPublies Champs;
  if (!AClasse) return Champs;
  std::vector<TypeClasseArticle> Lignee;
  // Inserting at the front turns the child-to-parent walk into a root-first list.
  for (TypeClasseArticle C = AClasse; C; C = C->Parent) Lignee.insert(Lignee.begin(), C);
  for (TypeClasseArticle C : Lignee) {
    TListeChampsPublies Ajoutes;
    C->ChampsAjoutes(Ajoutes);
    for (const TChampPublie& Champ : Ajoutes) {
      // A field's position is its number: a class that skips or repeats one is refused.
      const auto Attendu = static_cast<Integer>(Champs.size());
      if (Champ.Position != Attendu)
        throw EDeclarationArticle(Texte(SPositionChamp, {C->Nom(), Champ.Nom, Champ.Position, Attendu}));
      Champs.push_back(Champ);
    }
  }
  return Champs;
}

// ---------------------------------------------------------------------------------------------

TypeOptionsCollecte TInscriptionCollecte::GetOptionsCollecte() { return FTable ? FTable->GetOptionsCollecte() : TypeOptionsCollecte{}; }
// Once Desarmer has cleared FTable, the forwarding calls do nothing and the getters answer an
// empty set or False.
void TInscriptionCollecte::SetOptionsCollecte(TypeOptionsCollecte AOptions) {
  if (FTable) FTable->SetOptionsCollecte(AOptions);
}
Boolean TInscriptionCollecte::GetCollecteActive() { return FTable && FTable->GetCollecteActive(); }
void TInscriptionCollecte::SetCollecteActive(Boolean AActive) {
  if (FTable) FTable->SetCollecteActive(AActive);
}
void TInscriptionCollecte::ActiverOptionsCollecte(TypeOptionsCollecte AOptions) {
  if (FTable) FTable->ActiverOptionsCollecte(AOptions);
}
void TInscriptionCollecte::DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) {
  if (FTable) FTable->DesactiverOptionsCollecte(AOptions);
}
void TInscriptionCollecte::Collecter(TypeOptionsCollecte AModeCollectable, TRef<IErreur>& AErreur) {
  if (FTable) FTable->Collecter(AModeCollectable, AErreur);
}

TCustomTable::TCustomTable(TypeClasseArticle AClasseArticle, TBase* ABase, Boolean ATransitoire)
    : TObjetInterfacable(false), FClasseArticle(AClasseArticle), FBase(ABase), FTransitoire(ATransitoire) {
  // The field classes of the kernel's types, then those of the class's own types.
  for (TypeClasseArticle C = FClasseArticle; C; C = C->Parent) C->DeclarerMetaInfo();
  const TListeChampsPublies Champs = ConstruireListeChampsPublies(FClasseArticle);
  if (Champs.size() > static_cast<size_t>(KNombreChampsMaximum))
    throw EDeclarationArticle(Texte(STropDeChamps, {NomClasseArticle(), static_cast<Integer>(Champs.size())}));
  for (const TChampPublie& Champ : Champs) {
    std::unique_ptr<TCustomChamp> Nouveau;
    // A class type with a target article class must be tested before the plain class case, which
    // would otherwise take it as an object field.
    if (Champ.Genre == TGenreType::tkClass && Champ.ClasseCible) {
      Nouveau = std::make_unique<TChampReference>(Champ.Nom, &FGestionnaireIndices, this, Champ.ClasseCible,
                                                  Champ.ReferenceNulleAutorisee, Champ.RegleSuppression);
    } else if (Champ.Genre == TGenreType::tkClass) {
      Nouveau = std::make_unique<TChampObject>(Champ.Nom, !EstTableDeTransitoires(), &FGestionnaireIndices, this);
    } else if (Champ.Genre == TGenreType::tkInterface) {
      Nouveau = std::make_unique<TChampInterface>(Champ.Nom, false, &FGestionnaireIndices, this);
    } else {
      // Value types are resolved through the registrations made by DeclarerMetaInfo above, which
      // is why those run before the fields are built.
      const TCreerChamp Creer = ClasseChampDuType(Champ.NomType);
      if (!Creer) throw EDeclarationArticle(Texte(SMetaInfoIncompletes, {Champ.NomType}));
      Nouveau = Creer(Champ.Nom, this, false, &FGestionnaireIndices);
    }
    FChamps.push_back(std::move(Nouveau));
  }
  // Declared only once the fields are built: a constructor that raises does not run the
  // destructor, so an earlier declaration would leave the referential pointing at a table that no
  // longer exists.
  TReferentiel::DeclarerTable(this);
  FInscription = TRef<TInscriptionCollecte>(Construire<TInscriptionCollecte>(this));
  TSingletonCollectables::Ajouter(TRef<IInterface>(InscriptionCollecte()));
}

// The inscription is disarmed before it is withdrawn, so a list that still holds it can no longer
// reach the table. The fields are members and outlive this body, hence they still exist while the
// referential forgets the table.
TCustomTable::~TCustomTable() {
  LibererObjetsArticles();
  FInscription->Desarmer();
  TSingletonCollectables::Enlever(TRef<IInterface>(InscriptionCollecte()));
  TReferentiel::EnleverTable(this);
}

void TCustomTable::LibererObjetsArticles() {
  // The map is emptied before the first Detacher, so the table no longer knows these objects while
  // they are being detached. An object still referenced elsewhere survives, detached.
  std::map<Integer, TRef<TArticle>> Objets;
  Objets.swap(FArticles);
  for (auto& [Indice, Objet] : Objets) Objet->Detacher();
}

TArticle* TCustomTable::GetArticleObjet(Integer AIndiceExterne) {
  // Tested before FArticles is indexed, since operator[] would create an entry for an index that
  // is not live.
  if (!ArticleExiste(AIndiceExterne)) return nullptr;
  TRef<TArticle>& Objet = FArticles[AIndiceExterne];
  if (!Objet) {
    Objet = TRef<TArticle>(FClasseArticle->CreerObjet());
    Objet->Lier(this, AIndiceExterne, FTransitoire ? gaTransitoire : gaStocke);
  }
  return Objet.get();
}

TCustomCollectable& TCustomTable::Collectable() {
  if (!FCollectable) FCollectable = CreerPossede<TCustomCollectable>(false, static_cast<ICollectable*>(this));
  return *FCollectable;
}

TCustomChamp* TCustomTable::GetChamp(Integer ANumeroChamp) const {
  if (ANumeroChamp < 0 || ANumeroChamp >= NombreChamps()) LeverErreurEtendue();
  return FChamps[static_cast<size_t>(ANumeroChamp)].get();
}

String TCustomTable::TexteCode(Integer ACode) {
  switch (ACode) {
    case -1: return u"Article inexistant";
    case -2: return u"Création d'un doublon";
    case -3: return u"Erreur sur indexation";
    case -4: return u"Index non existant";
    case -5: return u"Echec dans le tri des articles selon index";
    case -6: return u"Suppression article impossible";
    case -7: return u"Assignation impossible";
    // A code without a text, 0 included, gives an empty string, which TTable::GetMessageErreur
    // tests before adding its prefix.
    default: return {};
  }
}

String TCustomTable::GetMessageErreur() const { return TexteCode(FCodeErreur); }

// Fields are paired by number, so both tables must have the same field list. No check is made
// here.
Boolean TCustomTable::AssignerValeurs(TCustomTable* ASource, Integer AIndiceSource, Integer AIndice) {
  for (Integer I = 0; I < NombreChamps(); ++I) GetChamp(I)->CopierValeur(ASource->GetChamp(I), AIndiceSource, AIndice);
  return true;
}

void TCustomTable::VerifierReferencementInterne(const TypeReferenceArticle& AArticle,
                                                const TypeNumerosChamp& AChamps) const {
  // The rule applies only to a base that demands internal references; a table without a base is
  // exempt.
  if (!FBase || !FBase->ReferencementInterne()) return;
  for (Integer I = 0; I < NombreChamps(); ++I) {
    auto* Reference = dynamic_cast<TChampReference*>(GetChamp(I));
    if (!Reference || !AChamps.test(static_cast<size_t>(I))) continue;
    auto* Source = dynamic_cast<TChampReference*>(AArticle.TableArticle->GetChamp(I));
    if (!Source) LeverTranstypageIncorrect();  // a table of another class
    const TypeReferenceArticle Valeur = Source->GetValeur(AArticle.IndiceArticle);
    // A null reference names no table, so it must be passed over before its base is read.
    if (EstReferenceNulle(Valeur)) continue;
    if (Valeur.TableArticle->Base() != FBase) throw EReferencementExterne(Texte(SReferencementExterne));
  }
}

Boolean TCustomTable::AssignerArticle(const TypeReferenceArticle& AArticle, Integer& AIndice) {
  TypeNumerosChamp Tous;
  Tous.set();
  // Checked before allocation, so a refused reference leaves no empty article behind.
  VerifierReferencementInterne(AArticle, Tous);
  if (AIndice == KIndiceArticleNul) {
    AIndice = AllouerArticle();
    if (AIndice < 0) {
      // The caller's index goes back to the null value, so a failed creation does not hand out a
      // negative index.
      AIndice = KIndiceArticleNul;
      return false;
    }
  }
  return AssignerValeurs(AArticle.TableArticle, AArticle.IndiceArticle, AIndice);
}

// The index manager chooses the index, then each field opens an empty slot at the same position.
// With 0 and 2 live, the next index is 1 and the values go in at position 1, ahead of those of 2.
// The test for exhaustion precedes the fields, which stay untouched on failure.
Integer TCustomTable::AllouerArticle() {
  const Integer Indice = FGestionnaireIndices.NouvelIndice();
  if (Indice < 0) return -1;
  // The smallest free index is taken first: its internal position is the index itself.
  for (auto& Champ : FChamps) Champ->InsererValeur(Indice);
  ++FNombreArticles;
  return Indice;
}

// Needs both forms of the index, resolved by the caller beforehand: the external one names the
// article object and the allocation, the internal one the slot to remove in the fields. The
// article must be live, as the count drops without a test.
void TCustomTable::LibererArticle(Integer AIndiceInterne, Integer AIndiceExterne) {
  if (const auto Objet = FArticles.find(AIndiceExterne); Objet != FArticles.end()) {
    Objet->second->Detacher();
    FArticles.erase(Objet);
  }
  FGestionnaireIndices.LibererIndiceExterne(AIndiceExterne);
  for (auto& Champ : FChamps) Champ->SupprimerValeur(AIndiceInterne);
  --FNombreArticles;
}

Boolean TCustomTable::EffacerNumero(Integer ANumero) {
  Integer Interne = 0;
  // Numbers start at 1 and external indices at 0: number 1 is index 0, and number 0 is refused
  // before the conversion.
  if (ANumero < 1 || !FGestionnaireIndices.IndiceExterneEnIndiceInterne(ANumero - 1, Interne)) {
    FCodeErreur = -1;
    return false;
  }
  LibererArticle(Interne, ANumero - 1);
  return true;
}

Boolean TCustomTable::AffecterArticle(const TypeReferenceArticle& AArticle, Integer AIndice) {
  // AssignerArticle takes the null index as a request for a new article; this test keeps an
  // assignment from turning into a creation.
  if (!ArticleExiste(AIndice)) {
    FCodeErreur = -1;
    return false;
  }
  if (!AssignerArticle(AArticle, AIndice)) {
    // This code replaces one set by an override of AssignerArticle, such as -2 for a duplicate in
    // a TTable.
    FCodeErreur = -7;
    return false;
  }
  return true;
}

void TCustomTable::Assign(TCustomTable* ATable) {
  if (ATable == this) return;
  if (!ATable || ATable->FClasseArticle != FClasseArticle || ATable->NombreChamps() != NombreChamps())
    throw EInvalidCast(u"TCustomTable.Assign");
  // The objects are bound to indices about to be replaced, so they are detached before the
  // numbering changes.
  LibererObjetsArticles();
  FGestionnaireIndices.Assign(ATable->FGestionnaireIndices);
  for (Integer I = 0; I < NombreChamps(); ++I) GetChamp(I)->Assign(ATable->GetChamp(I));
  FNombreArticles = ATable->FNombreArticles;
}

void TCustomTable::SaveToXMLNode(TNoeudXml& ANoeud, TypeSetGenreContenuExportXML /*AGenreContenu*/,
                                 TNoeudXml& ANoeudCree) {
  ANoeudCree = ANoeud.AjouterElement(u"table");
  ANoeudCree.DefinirAttribut(u"classe", NomClasseArticle());
}

String TCustomTable::TraceDebug() const {
  return Format(u"Table de '%s' (%d élément(s))", {NomClasseArticle(), FNombreArticles});
}

// Goes through all the reference fields instead of stopping at the first failure: two forbidden
// null references give two errors, grouped under the same title. Fields of other kinds are
// skipped.
void TCustomTable::VerifierReferences(Integer AIndice, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  for (Integer I = 0; I < NombreChamps(); ++I) {
    auto* Reference = dynamic_cast<TChampReference*>(GetChamp(I));
    if (!Reference || Reference->ReferenceValide(Reference->GetValeur(AIndice))) continue;
    TRef<IErreur> Erreur(Construire<TErreur>(true, Texte(SReferenceNulleNonAutorisee, {NomClasseArticle(), Reference->Nom()})));
    Erreur->RattacherA(AErreur, Texte(SErreurRegleIntegrite));
  }
}

// Both arguments are ignored. The article objects are detached as well, so a holder must ask
// GetArticleObjet again after a collection; it makes a new object for the same external index.
void TCustomTable::Collecter(TypeOptionsCollecte /*AModeCollectable*/, TRef<IErreur>& /*AErreur*/) {
  FGestionnaireIndices.Compacter();
  for (auto& Champ : FChamps) Champ->Compacter();
  LibererObjetsArticles();
}

}  // namespace qv
