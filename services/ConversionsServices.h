// Which parameters of a service's operations carry an article: a service declares them on its
// proxy from its interface's table of conversions (QV_CONVERSIONS_<interface>), each table found
// in the base the service works on. The school base's services and those of the bases below it
// (the users base) register theirs alike.
#pragma once

#include <initializer_list>

#include "core/base/Types.h"

namespace qv {

class TBaseXi;
class TClasse;
class TInfosInterfaceService;
class TListeProxiesServicesInvocables;
class TProxyGeneriqueServiceInvocable;
class TXiClientServeur_;

// One declared conversion of an interface's table (QV_CONVERSIONS_<interface>): the parameter
// named Parametre of every operation that has one ("X.Elements": each element of the array X;
// "X.Champ": that field of the record X), but those Sauf names ("A, B"; empty: none),
// carries a number of the table (Numero) or a whole article of it (Enregistrement).
enum class TGenreConversion : Byte { Numero, Enregistrement };
struct TConversionParametre {
  const char16_t* Parametre;
  TGenreConversion Genre;
  const TClasse& (*Table)();
  const char16_t* Sauf = u"";
};

// The interface's conversions on its proxy in AListe, each table found in ABase; a table that
// the base lacks raises.
void DeclarerConversionsService(TListeProxiesServicesInvocables* AListe, const TInfosInterfaceService& AInterface,
                                TBaseXi* ABase, std::initializer_list<TConversionParametre> AConversions);

// ATable's article numbers, or its whole articles, declared on one parameter of one operation.
void DeclarerConversion(TProxyGeneriqueServiceInvocable* AProxy, TGenreConversion AGenre, const String& AMethode,
                        const String& AParametre, TXiClientServeur_* ATable);

// The table of class AClasse in ABase; raises "Table absente de la base" when the base has none.
TXiClientServeur_* TableDeBase(TBaseXi* ABase, const TClasse& AClasse);
template <class T>
T* TableDeBase(TBaseXi* ABase) {
  return static_cast<T*>(TableDeBase(ABase, T::Classe()));
}

// A line D(Numero or Enregistrement, parameter, table class[, operation, ...]) of a table of
// conversions: the operations after the table are those whose parameter does not carry it.
#define QV_CONVERSION_SERVICE_(Genre, Parametre, Table, ...) \
  ::qv::TConversionParametre{u"" #Parametre, ::qv::TGenreConversion::Genre, &Table::Classe, u"" #__VA_ARGS__},
// The conversions of the parameters that interface I declares (QV_CONVERSIONS_<I>).
#define QV_CONVERSIONS_SERVICE(I) {QV_CONVERSIONS_##I(QV_CONVERSION_SERVICE_)}
// The conversions that the interface I lists in QV_CONVERSIONS_<I>(D), declared.
#define QV_DECLARER_CONVERSIONS_SERVICE(I, AListe, ABase) \
  ::qv::DeclarerConversionsService(AListe, I::InfosService(), ABase, QV_CONVERSIONS_SERVICE(I))

}  // namespace qv
