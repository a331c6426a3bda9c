// Reading and writing one student through the stored students' table of a test base
// (tests/support/school/stored/core/AideBaseDor.h), and the bytes of a stored record as the field-by-field
// serialiser writes them: what the tests of the students' layouts share.
#pragma once

#include "AideBaseDor.h"
#include "core/serial/SerialisationAuto.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace test {

// Names the protected article steps of the stored tables (called on the table itself).
struct TNetXiLectureEleve : TNetXi {
  using TNetXi::EcrireArticle;
  using TNetXi::LireArticle;
};

// The stored table ANom of the test base; raises when there is none.
inline TNetXi& StockeeNet(TBaseDorEssai& ABase, const String& ANom) {
  TNetXi* Table = ABase.Net().TrouverNetXi(ANom);
  if (!Table) throw Exception(u"no stored table " + ANom);
  return *Table;
}

// Reads one article of TTable (marker included when the format has markers) from AOctets
// through the stored table ANom, which must consume them whole; the article's number (0 when
// none was created).
template <class TTable>
Cardinal LireArticleNet(TBaseDorEssai& ABase, const String& ANom, const TBytes& AOctets, TRef<IErreur>& AErreur) {
  const auto Formatter = essai::Lecteur(AOctets);
  typename TTable::TEnregistrement Article{};
  const auto Avant = ABase.Xi().Table<TTable>()->NombreArticles();
  (StockeeNet(ABase, ANom).*&TNetXiLectureEleve::LireArticle)(Formatter.get(), AErreur, &Article);
  EXPECT_EQ(essai::Position(*Formatter), static_cast<Int64>(AOctets.size()));
  if (ABase.Xi().Table<TTable>()->NombreArticles() == Avant) return 0;
  return ABase.Xi().Table<TTable>()->NumeroDeIdent(Article.Ident);
}

// The bytes the stored table ANom writes for an article (marker included).
inline TBytes EcrireArticleNet(TBaseDorEssai& ABase, const String& ANom, Cardinal ANumero, TRef<IErreur>& AErreur) {
  auto Formatter = essai::Ecrivain();
  (StockeeNet(ABase, ANom).*&TNetXiLectureEleve::EcrireArticle)(Formatter.get(), ANumero, AErreur);
  return essai::Ecrits(*Formatter);
}

inline TNetXi& ElevesNet(TBaseDorEssai& ABase) { return StockeeNet(ABase, u"ELEVE"); }
// Defined apart, so that this header leaves out the students' table.
Cardinal LireEleve(TBaseDorEssai& ABase, const TBytes& AOctets, TRef<IErreur>& AErreur);
// The students' idents-only stored table is made apart, where the students' table is whole.
extern template void RecenserIdentsEssai<TXiEleve>(const char16_t* ANom);
inline TBytes EcrireEleve(TBaseDorEssai& ABase, Cardinal ANumero, TRef<IErreur>& AErreur) {
  return EcrireArticleNet(ABase, u"ELEVE", ANumero, AErreur);
}

// The bytes of a stored record as the field-by-field serialiser writes them, after the marker.
template <class TNet>
TBytes OctetsChampParChamp(const TNet& AValeur) {
  const TInfoType* Info = InfoTypeDe(static_cast<TNet*>(nullptr));
  TRef<ISerialisateurParametre> Serialisateur = CreerSerialisateurOuBrut(Info, Info->FTailleStockee, true);
  TGestionnaireConteneurs Gestionnaire;
  auto Description = CreerPossede<TInfoParametreServiceInvocable>();
  Description->SetSerialisateur(Serialisateur.get());
  TConteneurParametre* Conteneur = Gestionnaire.GetOrCreate(Description.get());
  Serialisateur->Copier(&AValeur, Conteneur->FAdresseValeur, false);
  auto Formatter = essai::Ecrivain();
  Serialisateur->EcrireValeur(Conteneur, Formatter.get(), false);
  Serialisateur->ViderConteneur(Conteneur, false);
  TOctets O;
  O.Entier(CanariArticle);
  const TBytes Ecrits = essai::Ecrits(*Formatter);
  O.FOctets.insert(O.FOctets.end(), Ecrits.begin(), Ecrits.end());
  return O.FOctets;
}

}  // namespace test
}  // namespace qv
