// What the domain helpers over the current school base share: the base of a number (the current
// one by default), a wrapper's call of a service of its list, and a table change made as one
// base transaction.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>

#include "core/base/Exception.h"
#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/Resultat.h"
#include "school/stored/core/BasesXiVlt.h"
#include "services/ServicesBase.h"
#include "store/ListeNetBases.h"

namespace qv {

class TNetBase;

// The school base of that number; of the current base number when ANumero is negative.
inline TBaseXiDor* BaseXiDorHelpers(Integer ANumero = -1) {
  return GetBaseXiDor(ANumero < 0 ? GetNumeroBaseCourante() : ANumero);
}

// The queries T of the current base; nil without base.
template <class T>
const T* RequetesCourantes() {
  TBaseXiDor* B = BaseXiDorHelpers();
  return B ? B->template Requetes<T>() : nullptr;
}

// The current school base; raises "Aucune base courante" without one.
inline TBaseXiDor& BaseXiDorCourante() {
  TBaseXiDor* B = BaseXiDorHelpers();
  if (!B) throw Exception(u"Aucune base courante");
  return *B;
}

// The table T of the current base; nil without base or table.
template <class T>
T* TableCourante(Integer ANumero = -1) {
  TBaseXiDor* B = BaseXiDorHelpers(ANumero);
  return B ? B->template ChercherTable<T>() : nullptr;
}

// A wrapper's call: AAppel receives the service I of the current base's list. False when there
// is no base, list or service, when the call raises, or when it answers an error result.
template <class I, class F>
bool AppelServiceVlt(F&& AAppel) {
  try {
    TBaseXiDor* B = BaseXiDorHelpers();
    const TListeProxiesServicesInvocables* L = B ? B->Services() : nullptr;
    const TRef<I> S = L ? Supports<I>(L->GetService(I::IID)) : TRef<I>();
    if (!S) return false;
    if constexpr (std::is_void_v<decltype(AAppel(*S))>) {
      AAppel(*S);
      return true;
    } else {
      const TRef<IResultat> R = AAppel(*S);
      return !(R && R->EstErreur());
    }
  } catch (const Exception&) {
    return false;
  }
}

// A wrapper of one operation of I taking its arguments as they are: AppelServiceVlt over it.
template <class I, class... P>
bool AppelOperationVlt(void (I::*AOperation)(P...), std::type_identity_t<P>... AArguments) {
  return AppelServiceVlt<I>([&](I& S) { (S.*AOperation)(AArguments...); });
}

// A wrapper's twin: the wrapper called for the current article of table T (0 without one, which
// the service refuses).
template <class T, class V>
void AppelSurCourantVlt(bool (*AEnveloppe)(Cardinal, V), V AValeur);

// A wrapper bool Enveloppe(number, value) calling Interface::Operation; with its twin void
// Enveloppe(value) for the current article of Table.
#define QV_ENVELOPPE_VLT(Enveloppe, Interface, Operation, Type) \
  bool Enveloppe(Cardinal ANumero, Type AValeur) { return AppelOperationVlt(&Interface::Operation, ANumero, AValeur); }
#define QV_ENVELOPPE_ET_JUMELLE_VLT(Enveloppe, Interface, Operation, Type, Table) \
  QV_ENVELOPPE_VLT(Enveloppe, Interface, Operation, Type)                         \
  void Enveloppe(Type AValeur) { AppelSurCourantVlt<Table, Type>(&Enveloppe, AValeur); }

// A wrapper's creation: AAppel receives the service I and the number to fill; then the created
// article is made the current article of table T. Whether both went through.
template <class T, class I, class F>
bool CreerEtAcceder(F&& AAppel) {
  Cardinal Cree = 0;
  if (!AppelServiceVlt<I>([&](I& S) { AAppel(S, Cree); })) return false;
  T* Table = TableCourante<T>();
  return Table && Cree != 0 && Table->Courant().Acceder(Cree);
}

// The number is in the array.
inline bool Contient(const TCardinalDynArray& ANumeros, Cardinal ANumero) {
  return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}


// Before the deletions of a load's corrections: a copy of ANetBase's file as read exists beside
// it ("<name>.lu-<version><ext>"), made when missing; true without a file. When it cannot be
// made an anomaly naming the table is journalled and false answered: nothing is to be deleted.
bool PreparerSuppressionsApresChargement(TNetBase* ANetBase, const TypeVersion& AVersionLue, const String& ATable);
// One deletion of a load's corrections journalled: the table, the article's ident, the reason.
void JournaliserSuppressionApresChargement(const String& ATable, Cardinal AIdent, const String& ARaison);

// A date's day and month, "dd/mm".
String JourMois(TDateTime ADate);

// ATravail with the table's current article saved, then restored (also when it raises).
template <class T, class F>
auto AvecCurseurSauve(T& ATable, F&& ATravail) {
  ATable.Courant().Sauver();
  struct TRestaurer {
    T& FTable;
    ~TRestaurer() { FTable.Courant().Restaurer(); }
  } Restaurer{ATable};
  return ATravail();
}

// The number of the article of table T with that ident in the current base; 0 when none.
template <class T>
Cardinal NumeroDeIdentCourant(Cardinal AIdent) {
  T* Table = TableCourante<T>();
  return Table ? Table->NumeroDeIdent(AIdent) : 0;
}

// True when table T of the current base holds an article of that ident, made its current article.
template <class T>
bool ExisteEtAcceder(Cardinal AIdent) {
  const Cardinal N = NumeroDeIdentCourant<T>(AIdent);
  return N != 0 && TableCourante<T>()->Courant().Acceder(N);
}

// The walks' form: the articles ANumeros of ATable, taken before the walk, made current in turn
// (one gone meanwhile skipped) and passed to ARappel with AData until it answers true; the
// cursor put back, also when the walk stops; ARappel's last answer (false without a call).
template <class T>
bool VisiterArticles(T& ATable, const TCardinalDynArray& ANumeros, const std::function<bool(void* AData)>& ARappel,
                     void* AData) {
  return AvecCurseurSauve(ATable, [&] {
    bool R = false;
    for (const Cardinal N : ANumeros)
      if (N != 0 && ATable.ArticleExiste(N) && ATable.Courant().Acceder(N) && (R = ARappel(AData))) break;
    return R;
  });
}

// VisiterArticles for a callback without data: ARappel() for each article of ANumeros still in
// ATable, made current in turn, until it answers true (then true); false without table.
template <class T, class F>
bool ParcourirNumerosCourants(T* ATable, const TCardinalDynArray& ANumeros, const F& ARappel) {
  return ATable && VisiterArticles(*ATable, ANumeros, [&](void*) { return static_cast<bool>(ARappel()); }, nullptr);
}

// ParcourirNumerosCourants over every article of ATable in number order, until AFonction answers
// non-zero; the last answer (0 without table).
template <class T, class F>
Integer ParcourirArticlesCourants(T* ATable, const F& AFonction, void* AData) {
  Integer R = 0;
  if (ATable) ParcourirNumerosCourants(ATable, ATable->ListeNumeros(), [&] { return (R = AFonction(AData)) != 0; });
  return R;
}

// Each article of table T of the current base made current in turn, the cursor put back after,
// until ARappel answers true (then true); false without base or table.
template <class T>
bool ParcourirTableCourante(const std::function<bool(void* AData)>& ARappel, void* AData) {
  T* Table = TableCourante<T>();
  return Table && VisiterArticles(*Table, Table->ListeNumeros(), ARappel, AData);
}

// The current article's number of table T of the current base; 0 without base, table or article.
template <class T>
Cardinal NumeroCourant() {
  T* Table = TableCourante<T>();
  return Table ? Table->Courant().NumeroArticleCourant() : 0;
}

template <class T, class V>
void AppelSurCourantVlt(bool (*AEnveloppe)(Cardinal, V), V AValeur) {
  AEnveloppe(NumeroCourant<T>(), AValeur);
}

// The field of the table's current article set to AValeur and written back as that article in
// one base transaction of the current base; true when the table accepted it (false without
// base, table or current article, or when the change raised).
template <class T, class R, class V>
bool ModifierChampCourant(T* ATable, V R::*AChamp, const V& AValeur) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const Cardinal N = ATable ? ATable->Courant().NumeroArticleCourant() : 0;
  if (!B || N == 0) return false;
  R Article = ATable->Courant().Contenu;
  Article.*AChamp = AValeur;
  bool Accepte = false;
  try {
    DansTransaction(B, [&] { Accepte = ATable->Modifier(N, Article); });
  } catch (const Exception&) {
    return false;
  }
  return Accepte;
}

}  // namespace qv
