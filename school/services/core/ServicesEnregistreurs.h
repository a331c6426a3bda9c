// The recording stand-ins' common form: a stand-in records each call it receives (the operation
// and its number, duration and date arguments) for the server's own code and its tests, then
// either changes nothing or makes its change through the table's checked operations.
//
//   QV_SERVICE_ENREGISTREUR_(I)   declares T<I>Provisoire, whose every operation of I records its
//                                 call and changes nothing
//   QV_ENREGISTREUR_NON_CONSTRUIT_(I)   declares T<I>NonConstruit, whose every operation of I
//                                 raises "Opération non construite": the stand-in of a whole
//                                 interface derives from it and overrides what it builds
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "core/objets/Duree.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

// A call that a recording stand-in received: the operation and its number and date arguments.
struct TAppelEnregistre {
  String Operation;
  std::vector<double> Arguments;
  bool operator==(const TAppelEnregistre&) const = default;
};

// What the recording stand-ins share: the calls received, in order.
class TServiceEnregistreur : public TServicesBaseTransactionnel {
  QV_CLASSE(TServiceEnregistreur)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  const std::vector<TAppelEnregistre>& Appels() const noexcept { return FAppels; }

 protected:
  void Enregistrer(const char16_t* AOperation, std::vector<double> AArguments) {
    FAppels.push_back({AOperation, std::move(AArguments)});
  }
  // An array operation recorded: the numbers, then the option.
  void EnregistrerTableau(const char16_t* AOperation, const TCardinalDynArray& ANumeros,
                          TypeOptionOperationTableau AOption) {
    std::vector<double> Arguments(ANumeros.begin(), ANumeros.end());
    Arguments.push_back(double(AOption));
    Enregistrer(AOperation, std::move(Arguments));
  }
  // A deletion array recorded (the numbers, then the option), then each record deleted on ATable
  // through its checked deletion, the partial result by the option.
  TRef<IResultat> SupprimerTableauEnregistre(TXiClientServeur_* ATable, const TCardinalDynArray& ANumeros,
                                             TypeOptionOperationTableau AOption) {
    EnregistrerTableau(u"SupprimerTableau", ANumeros, AOption);
    return SupprimerTableauArticles(this, ATable, ANumeros, AOption,
                                    [&](Cardinal N) { SupprimerArticleVerifie(ATable, N); });
  }
  // A setter of one field recorded (the number, then the value when it is a number or a date),
  // then the field set on the article through the table's checks (ModifierChampVerifie).
  template <class TTable, class TRecord, class V, class P>
  void ModifierChampEnregistre(const char16_t* AOperation, TTable* ATable, Cardinal ANumero, V TRecord::*AChamp,
                               const P& AValeur);
  // The author's array change of the results that name him by (GenreIndividu, NumeroIndividu)
  // recorded (the numbers, the genre, the number, the option), then each result given that
  // author through the table's checked change, the partial result by the option.
  template <class TTable, class TGenre>
  TRef<IResultat> ModifierIndividuTableauEnregistre(TTable* ATable, const TCardinalDynArray& ANumeros, TGenre AGenre,
                                                    Cardinal ANumeroIndividu, TypeOptionOperationTableau AOption);

 private:
  std::vector<TAppelEnregistre> FAppels;
};

// A server-only stand-in of I whose one operation, Supprimer, records its call and deletes the
// article from the school base's table of class AClasseTable through the table's checks.
template <class I>
class TServiceSuppressionProvisoire : public TServiceEnregistreur, public virtual I {
  QV_INTERFACES(TServiceEnregistreur, I)
 public:
  void Supprimer(Cardinal ANumeroArticle) override {
    Enregistrer(u"Supprimer", {double(ANumeroArticle)});
    SupprimerArticleVerifie(TableDeBase(BaseXi(), FClasseTable), ANumeroArticle);
  }

 protected:
  TServiceSuppressionProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                                const TClasse& AClasseTable)
      : TServiceEnregistreur(AListeProxies, ABase), FClasseTable(AClasseTable) {
    Recenser<I>(cMasqueServiceServeurSeul);
  }

 private:
  const TClasse& FClasseTable;
};

// A recorder of the whole interface I whose every operation is not built yet (for the stand-ins
// that derive from it: server only, each registering itself).
#define QV_ENREGISTREUR_NON_CONSTRUIT_(I)                                     \
  class T##I##NonConstruit : public TServiceEnregistreur, public virtual I {  \
    QV_OPERATIONS_NON_CONSTRUITES(I, TServiceEnregistreur)                    \
  };

namespace detail {
template <class T>
void AjouterArgumentEnregistre(std::vector<double>& AArguments, const T& AValeur) {
  if constexpr (std::is_same_v<T, TCardinalDynArray>)
    AArguments.insert(AArguments.end(), AValeur.begin(), AValeur.end());
  else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
    AArguments.push_back(static_cast<double>(AValeur));
  else if constexpr (std::is_same_v<T, TypeDuree>)
    AArguments.push_back(AValeur.FValeur);
  // texts, sets and records are not recorded
}
template <TModeDeclare M, class T>
void ArgumentEnregistre(std::vector<double>& AArguments, T& AValeur) {
  if constexpr (M == TModeDeclare::Out)
    AValeur = {};
  else
    AjouterArgumentEnregistre(AArguments, AValeur);
}
}  // namespace detail

template <class TTable, class TRecord, class V, class P>
void TServiceEnregistreur::ModifierChampEnregistre(const char16_t* AOperation, TTable* ATable, Cardinal ANumero,
                                                   V TRecord::*AChamp, const P& AValeur) {
  std::vector<double> Arguments{double(ANumero)};
  detail::AjouterArgumentEnregistre(Arguments, AValeur);
  Enregistrer(AOperation, std::move(Arguments));
  ModifierChampVerifie(ATable, ANumero, AChamp, AValeur);
}

template <class TTable, class TGenre>
TRef<IResultat> TServiceEnregistreur::ModifierIndividuTableauEnregistre(TTable* ATable, const TCardinalDynArray& ANumeros,
                                                                        TGenre AGenre, Cardinal ANumeroIndividu,
                                                                        TypeOptionOperationTableau AOption) {
  std::vector<double> Arguments(ANumeros.begin(), ANumeros.end());
  Arguments.insert(Arguments.end(), {double(AGenre), double(ANumeroIndividu), double(AOption)});
  Enregistrer(u"ModifierIndividuTableau", std::move(Arguments));
  return OperationTableau(this, ATable, TGenreOperationTableau::Modification, ANumeros, AOption, [&](Cardinal N) {
    ModifierArticleVerifie(ATable, N, [&](typename TTable::TEnregistrement& R) {
      R.GenreIndividu = AGenre;
      R.NumeroIndividu = ANumeroIndividu;
    });
  });
}

#define QV_ARGUMENT_ENREGISTRE_(Mode, Type, Nom) ::qv::detail::ArgumentEnregistre<::qv::TModeDeclare::Mode>(LArguments, Nom);
#define QV_OPERATION_ENREGISTREE_(TypeResultat, Nom, ...)                         \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_CPP_, __VA_ARGS__)) override { \
    std::vector<double> LArguments;                                                \
    QV_POUR_CHAQUE_(QV_ARGUMENT_ENREGISTRE_, __VA_ARGS__)                          \
    Enregistrer(u"" #Nom, std::move(LArguments));                                  \
    return TypeResultat();                                                         \
  }
// A recording stand-in of I, class K, registered for the server's own code.
#define QV_SERVICE_ENREGISTREUR_NOMME_(I, K)                                                      \
  class K : public TServiceEnregistreur, public virtual I {                                       \
    QV_CLASSE(K)                                                                                  \
    QV_INTERFACES(TServiceEnregistreur, I)                                                        \
   public:                                                                                        \
    K(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)                             \
        : TServiceEnregistreur(AListeProxies, ABase) {                                            \
      Recenser<I>(cMasqueServiceServeurSeul);                                                     \
    }                                                                                             \
    QV_METHODES_##I(QV_OPERATION_ENREGISTREE_)                                                    \
  };
// The same of class T<I>Provisoire.
#define QV_SERVICE_ENREGISTREUR_(I) QV_SERVICE_ENREGISTREUR_NOMME_(I, T##I##Provisoire)

// In a source, for a list of interfaces LISTE(S) declared by QV_SERVICE_ENREGISTREUR_: each
// stand-in's class and its rows' factory (QV_SERVICE_LOCAL, RangeesServicesLocaux.h).
#define QV_ENREGISTREUR_DEFINI_(I) QV_DEFINIR_CLASSE(T##I##Provisoire, TServiceEnregistreur) QV_SERVICE_LOCAL(T##I##Provisoire)
#define QV_DEFINIR_ENREGISTREURS_(LISTE) LISTE(QV_ENREGISTREUR_DEFINI_)
// In a function given AListe and ABase: each stand-in of the list made unless AListe already has a
// service under its GUID.
#define QV_ENREGISTREUR_CREE_(I) \
  if (!AListe->ProxyRecense(I::IID)) Creer<T##I##Provisoire>(AListe, ABase);
#define QV_CREER_ENREGISTREURS_(LISTE) LISTE(QV_ENREGISTREUR_CREE_)

// The recording stand-in T<I>Provisoire of a list declared by QV_SERVICE_ENREGISTREUR_, its array
// deletion acting on the school base's table TABLE through the table's checks (declared in a
// header, defined in its source with its rows' factory), each call recorded.
#define QV_ENREGISTREUR_SUPPRESSION_TABLEAU_(I)                                                   \
  class T##I##ProvisoireSurTable : public T##I##Provisoire {                                      \
    QV_CLASSE(T##I##ProvisoireSurTable)                                                          \
   public:                                                                                        \
    using T##I##Provisoire::T##I##Provisoire;                                                     \
    TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles,                   \
                                     TypeOptionOperationTableau AOption) override;                \
  };
#define QV_ENREGISTREUR_SUPPRESSION_TABLEAU_DEFINI_(I, TABLE)                                     \
  QV_DEFINIR_CLASSE(T##I##ProvisoireSurTable, T##I##Provisoire)                                   \
  TRef<IResultat> T##I##ProvisoireSurTable::SupprimerTableau(const TCardinalDynArray& ATableauArticles, \
                                                             TypeOptionOperationTableau AOption) { \
    return SupprimerTableauEnregistre(TableDeBase<TABLE>(BaseXi()), ATableauArticles, AOption);   \
  }                                                                                               \
  QV_SERVICE_LOCAL(T##I##ProvisoireSurTable)

}  // namespace qv
