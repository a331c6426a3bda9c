/*
 * Holds the process's bases as numbered pairs of tables and database object, creates, announces
 * and frees them, and keeps the number of the current base. A number is a slot's index: GetNetBase
 * fills an empty slot through an instantiator, and FreeNetBase empties it without shifting the
 * others. The free functions go through one list, made on first use and destroyed by Finaliser.
 * The current base is a separate number, saved and restored on a stack; TStockage, at the end,
 * stores integers in an array that grows and shrinks by pages.
 */
#include "store/ListeNetBases.h"

#include <cstdlib>

#include "core/systeme/QVPath.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// TPublisherListeBases

TStringDynArray TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvt) {
  // The null pointer only selects the enumeration. Its value indexes the names, and
  // QuelEvenementListeBases turns a name back into that index, so the two agree only while the
  // enumerators run from 0 without gaps.
  return {InfosEnumeration(static_cast<TypeEvenementListeBase*>(nullptr)).Valeurs.at(AEvt)};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvt, TypeCoupleBaseXiNetBase* AArg) {
  const TStringDynArray Chemin = EvenementListeBases(AEvt);
  Notifier(Chemin, AArg);
}

bool TPublisherListeBases::QuelEvenementListeBases(const String& AMorceauEvt, TypeEvenementListeBase& AEvt) {
  const auto& Valeurs = InfosEnumeration(static_cast<TypeEvenementListeBase*>(nullptr)).Valeurs;
  for (size_t I = 0; I < Valeurs.size(); ++I)
    if (Valeurs[I] == AMorceauEvt) {
      AEvt = static_cast<TypeEvenementListeBase>(I);
      return true;
    }
  return false;
}

// ---------------------------------------------------------------------------------------------
// TListeNetBases

TListeNetBases::TListeNetBases() : FPublisher(std::make_unique<TPublisherListeBases>()) {}

// Emptying in the body, while the publisher member is still alive, lets each removal be announced.
TListeNetBases::~TListeNetBases() { Vider(); }

TNetBase* TListeNetBases::GetNetBase(Integer ANumero, IInstanciateurBase* AInstanciateurBase) {
  if (ANumero < 0) return nullptr;
  const auto Rang = static_cast<size_t>(ANumero);
  // The list grows even for a mere lookup: asking an empty list for number 3 without an
  // instantiator makes slots 0 to 3 and returns nil.
  if (FCouplesBases.size() <= Rang) FCouplesBases.resize(Rang + 1);
  if (!FCouplesBases[Rang].NetBase && AInstanciateurBase) {
    std::unique_ptr<TBaseXi> BaseXi;
    std::unique_ptr<TNetBase> NetBase;
    AInstanciateurBase->Instancier(ANumero, BaseXi, NetBase);
    // The slot is looked up only after Instancier has returned: if that call came back to this
    // list and enlarged it, an earlier reference could dangle.
    TypeCoupleBaseXiNetBase& Couple = FCouplesBases[Rang];
    Couple.BaseXi = std::move(BaseXi);
    Couple.NetBase = std::move(NetBase);
    // The pair is linked and the global tables updated before the announcement, so that
    // subscribers meet a complete base.
    if (Couple.NetBase) Couple.NetBase->SetBaseXi(Couple.BaseXi.get());
    if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJour(ANumero, Couple.BaseXi.get());
    FPublisher->NotifierEvenementListeBases(ELB_AjoutCreation, &Couple);
  }
  return FCouplesBases[Rang].NetBase.get();
}

TBaseXi* TListeNetBases::GetBaseXi(Integer ANumero) const {
  if (ANumero < 0 || ANumero >= Nombre()) return nullptr;
  return FCouplesBases[static_cast<size_t>(ANumero)].BaseXi.get();
}

// Undoes the creation while the pair is still whole: global tables first, then the announcement,
// then the link between the two objects. The slot itself stays, so other bases keep their numbers,
// and a second call finds it empty and does nothing.
void TListeNetBases::FreeNetBase(Integer ANumero) {
  if (!NetBaseAssignee(ANumero)) return;
  TypeCoupleBaseXiNetBase& Couple = FCouplesBases[static_cast<size_t>(ANumero)];
  if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJour(ANumero, nullptr);
  FPublisher->NotifierEvenementListeBases(ELB_Suppression, &Couple);
  Couple.NetBase->SetBaseXi(nullptr);
  // Each slot is cleared before its object is freed: what the destructors reach finds no
  // half-freed pair.
  std::unique_ptr<TNetBase> NetBase = std::move(Couple.NetBase);
  // The database object goes before the tables it worked on.
  NetBase.reset();
  std::unique_ptr<TBaseXi> BaseXi = std::move(Couple.BaseXi);
  BaseXi.reset();
}

Integer TListeNetBases::RangNetBase(const TNetBase* ANetBase) const {
  // An empty slot holds nil too, so without this test a nil argument would match the first free
  // slot.
  if (!ANetBase) return -1;
  for (size_t I = 0; I < FCouplesBases.size(); ++I)
    if (FCouplesBases[I].NetBase.get() == ANetBase) return static_cast<Integer>(I);
  return -1;
}

bool TListeNetBases::NetBaseAssignee(Integer ANumero) const {
  return ANumero >= 0 && ANumero < Nombre() && FCouplesBases[static_cast<size_t>(ANumero)].NetBase;
}

bool TListeNetBases::NetBaseChargee(Integer ANumero) const {
  return NetBaseAssignee(ANumero) && FCouplesBases[static_cast<size_t>(ANumero)].NetBase->EstChargee();
}

String TListeNetBases::NomFichierNetBase(Integer ANumero) const {
  // An assigned base that is not loaded gives an empty name here, whereas GetNomCompletNetBase
  // asks only that the base be assigned.
  if (!NetBaseChargee(ANumero)) return {};
  return ExtractFileName(FCouplesBases[static_cast<size_t>(ANumero)].NetBase->GetNomFichier());
}

String TListeNetBases::NomAffichageNetBase(Integer ANumero) const {
  if (!NetBaseChargee(ANumero)) return {};
  return FCouplesBases[static_cast<size_t>(ANumero)].NetBase->GetNomAffiche();
}

String TListeNetBases::RepertoireNetBase(Integer ANumero) const {
  if (!NetBaseChargee(ANumero)) return {};
  return ExtractFilePath(FCouplesBases[static_cast<size_t>(ANumero)].NetBase->GetNomFichier());
}

// The lowest empty slot, so freed numbers are used again: with 0 and 2 taken the answer is 1, with
// only 0 and 1 present and taken it is 2, the next number to create.
Integer TListeNetBases::RangLibre() const {
  for (size_t I = 0; I < FCouplesBases.size(); ++I)
    if (!FCouplesBases[I].NetBase) return static_cast<Integer>(I);
  return Nombre();
}

void TListeNetBases::Vider() {
  for (Integer I = 0; I < Nombre(); ++I) FreeNetBase(I);
  FCouplesBases.clear();
}

TNetBase* TListeNetBases::GetNetBasePubliee() {
  if (!FInstanciateurBase) throw Exception(Texte(SAucuneBasePubliee));
  return FInstanciateurBase->GetNetBasePubliee();
}

// ---------------------------------------------------------------------------------------------
// The process-wide list and the current base

namespace {
// The holder is allocated and never freed, so it can still be used by exit routines that run after
// static objects are destroyed.
std::unique_ptr<TListeNetBases>& ListeProcessus() {
  static auto* L = new std::unique_ptr<TListeNetBases>();
  return *L;
}
Integer GNumeroBaseCourante = 0;
TPile& PileBasesCourantes() {
  static auto* L = new TPile();
  return *L;
}
}  // namespace

TListeNetBases& TSingletonListeNetBases::GetListeNetBases() {
  std::unique_ptr<TListeNetBases>& Liste = ListeProcessus();
  if (!Liste) {
    // The names of the list's events exist before the list is emptied at exit: its bases'
    // removals are announced with them.
    TPublisherListeBases::EvenementListeBases(ELB_Suppression);
    Liste = std::make_unique<TListeNetBases>();
    DemanderFinalisation(&TSingletonListeNetBases::Finaliser);
    // At program end the list is emptied by its own exit routine, which runs before the
    // destruction of every static that existed when the list was made (class descriptors,
    // meta-information, translations) and before the kernel's finalisers; these run later
    // and find the list already gone.
    std::atexit(&TSingletonListeNetBases::Finaliser);
  }
  return *Liste;
}

void TSingletonListeNetBases::Finaliser() {
  // The list goes out of its slot first: what its bases' destructors ask finds no list.
  std::unique_ptr<TListeNetBases> Liste = std::move(ListeProcessus());
}

TListeNetBases& GetListeBases() { return TSingletonListeNetBases::GetListeNetBases(); }
TNetBase* GetNetBaseParNumero(Integer ANumero) { return GetListeBases().GetNetBase(ANumero); }
TNetBase* GetNetBaseCourante() { return GetNetBaseParNumero(GNumeroBaseCourante); }
TBaseXi* GetBaseXiParNumero(Integer ANumero) { return GetListeBases().GetBaseXi(ANumero); }
void LibererNetBase(Integer ANumero) { GetListeBases().FreeNetBase(ANumero); }
bool EstNetBaseAssignee(Integer ANumero) { return GetListeBases().NetBaseAssignee(ANumero); }
bool EstNetBaseChargee(Integer ANumero) { return GetListeBases().NetBaseChargee(ANumero); }
String GetNomFichierNetBase(Integer ANumero) { return GetListeBases().NomFichierNetBase(ANumero); }
String GetNomAffichageNetBase(Integer ANumero) { return GetListeBases().NomAffichageNetBase(ANumero); }
String GetRepertoireNetBase(Integer ANumero) { return GetListeBases().RepertoireNetBase(ANumero); }
Integer GetRangLibreNetBase() { return GetListeBases().RangLibre(); }

String GetNomCompletNetBase(Integer ANumero) {
  TListeNetBases& Liste = GetListeBases();
  // The nil instantiator makes this a pure lookup; the test before it ensures that the result can
  // be dereferenced.
  return Liste.NetBaseAssignee(ANumero) ? Liste.GetNetBase(ANumero, nullptr)->GetNomFichier() : String();
}

Integer GetNumeroBaseCourante() { return GNumeroBaseCourante; }
// The number is taken as it is, with no check that a base exists under it.
void SetNumeroBaseCourante(Integer ANumero) { GNumeroBaseCourante = ANumero; }
// Pairs with DepilerBaseCourante around a temporary change: with 0 current, saving, setting 2 and
// restoring gives 0 again.
void EmpilerBaseCourante() { PileBasesCourantes().Add(GNumeroBaseCourante); }

void DepilerBaseCourante() {
  // Extraire answers 0 when empty, which is also a base number; without the test an unmatched call
  // would switch to base 0.
  if (PileBasesCourantes().Encore()) GNumeroBaseCourante = PileBasesCourantes().Extraire();
}

// ---------------------------------------------------------------------------------------------
// TStockage

void TStockage::Add(Integer AValeur) {
  ++FNombre;
  // One value is added at a time, so one more page is enough; the cells past FNombre are spare
  // room, not values.
  if (FNombre > FNbPages * CTaillePage) {
    ++FNbPages;
    FTableStockage.resize(static_cast<size_t>(FNbPages * CTaillePage));
  }
  FTableStockage[static_cast<size_t>(FNombre - 1)] = AValeur;
}

void TStockage::Add(const TStockage* AStockage) {
  if (!AStockage) return;
  // A store appended to itself gives its values once more, in its order.
  const std::vector<Integer> Valeurs(AStockage->FTableStockage.begin(),
                                     AStockage->FTableStockage.begin() + AStockage->FNombre);
  // The copy is what makes self-appending work, since each Add may reallocate the table being
  // read.
  for (Integer V : Valeurs) Add(V);
}

Integer TStockage::Extraire() {
  // This 0 looks the same as a stored 0, so a caller that must tell them apart has to test for
  // emptiness first.
  if (FNombre == 0) return 0;
  Integer Valeur;
  if (FStockageFILO) {
    Valeur = FTableStockage[static_cast<size_t>(FNombre - 1)];
  } else {
    // First in, first out: from 5, 7, 9 it returns 5 and shifts 7 and 9 down, a cost that grows
    // with the number of values.
    Valeur = FTableStockage[0];
    std::copy(FTableStockage.begin() + 1, FTableStockage.begin() + FNombre, FTableStockage.begin());
  }
  --FNombre;
  // Gives a page back once the remaining values fit in one fewer: two pages drop to one when
  // exactly a page of values is left, and the last value taken leaves none.
  if (FNbPages * CTaillePage - CTaillePage >= FNombre && FNbPages > 0) {
    --FNbPages;
    FTableStockage.resize(static_cast<size_t>(FNbPages * CTaillePage));
  }
  return Valeur;
}

void TStockage::Vider() {
  FTableStockage.clear();
  FTableStockage.shrink_to_fit();
  // Both counters are reset with the table, because Add decides from them whether to enlarge it.
  FNbPages = 0;
  FNombre = 0;
}

}  // namespace qv
