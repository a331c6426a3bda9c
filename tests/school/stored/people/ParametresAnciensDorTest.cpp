// The blocks that only older bases of this product hold: the timetabling settings "KRT" and the
// establishment's identity "IET", read from bytes built in their stored layouts.
#include <functional>

#include "tests/support/school/stored/people/AideParametresAnciensDor.h"
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "school/stored/people/NetParametresAnciensDor.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "store/ExceptionsNet.h"

namespace qv {
namespace test {
namespace {

// Loads a base at a chosen product version, hands an old block's reader a built byte image, then
// compares both the values that reached the parameter objects and the stream position where
// reading stopped. The version given to Charger decides what the reader takes, so it is set before
// the block is created. The identity block works in two stages: reading creates the establishment
// and its address, and the post-reading pass adds the town and department once those tables are
// filled. The last test cuts the images at each shorter length and expects a refusal.
class ParametresAnciensDor : public StoreTest {};

// The older block ANom of the base read from AOctets; the position reached.
Int64 LireBlocAncien(TBaseParametresDor& ABase, const String& ANom, const TBytes& AOctets) {
  auto Bloc = CreerBlocAncienDor(&ABase.Net(), ANom);
  // A name without an old block gives a null pointer; stopping here puts the name in the message
  // instead of dereferencing null at Lire.
  if (!Bloc) throw Exception(u"pas de bloc ancien " + ANom);
  auto Formatter = FormatterMemoire(AOctets);
  Bloc->Lire(Formatter.get());
  // Callers compare this with the image's size: equal means the block was consumed to its last
  // byte, 0 means the reader took nothing.
  return Formatter->GetFlux()->GetPosition();
}

TEST_F(ParametresAnciensDor, KRTDonneLaGrilleAvant12LesSemainesEtLImport) {
  TBaseParametresDor Base;
  // 11.5 lies below 12, where the block carries the grid; the true given to OctetsBlocKRT has to
  // agree with this version, or the reader would lose its place.
  Base.Charger(PQV_VELTRAC, {11, 5});
  auto& T = Base.P<TParametresTachesAuto>();
  // A copy taken before the read. The flag set in it and its last generation date are compared
  // afterwards, to show that the reader updates the settings instead of replacing them whole.
  TypeParametresLectureAutoKrT Avant = T.GetParametresLectureAutoKrT();
  Avant.IgnorerGAEV = true;
  T.SetParametresLectureAutoKrT(Avant);
  const TBytes Octets = OctetsBlocKRT(true, [](Integer S) { return S % 2 == 1; });
  EXPECT_EQ(LireBlocAncien(Base, u"KRT", Octets), static_cast<Int64>(Octets.size()));

  const auto& G = Base.P<TParametresGrille>();
  EXPECT_TRUE(G.GetGrilleImposeeParKRT());
  EXPECT_EQ(G.GetPremierJourSemaine(), 2u);
  EXPECT_EQ(G.GetPlacesParSequence(), 3u);
  EXPECT_EQ(G.GetSequencesParJour(), 9u);
  EXPECT_EQ(G.GetParametresGrille().DemiPensionDebut, 7u);
  EXPECT_EQ(G.GetParametresGrille().DemiPensionFin, 7u);
  EXPECT_EQ(G.GetPlaceDemiJourneeAbsence(), 7u);
  EXPECT_TRUE(G.GetAvecHeuresPleinesApresMidi());
  // Durations are fractions of a day: 55 minutes out of 1440, about 0.0382. The value is a rounded
  // quotient, hence the comparison with a tolerance.
  EXPECT_DOUBLE_EQ(G.GetDureeSequence(), 55 / 1440.0);

  const auto& A = Base.P<TParametresAnnee>();
  // The image marks the odd weeks. QZ1 receives them and QZ2 the complement: week 1 is in QZ1
  // alone, week 2 in QZ2 alone.
  for (Integer S = 1; S <= 52; ++S) {
    EXPECT_EQ(A.GetDomaineFrequence(QZ1).Contient(S), S % 2 == 1) << S;
    EXPECT_EQ(A.GetDomaineFrequence(QZ2).Contient(S), S % 2 == 0) << S;
  }

  // The byte values keep their low byte; what the older form lacks keeps its value.
  const TypeParametresLectureAutoKrT& L = T.GetParametresLectureAutoKrT();
  EXPECT_EQ(L.FrequenceDActivation, FA_NHeure);
  EXPECT_EQ(L.ImportAutomatiqueDe, TI_ZQ);
  // 0.25, like 45100.5 below, is exact in binary, so strict equality holds.
  EXPECT_EQ(L.HeureImport, 0.25);
  EXPECT_EQ(L.IntervalleDImport, 30u);
  EXPECT_EQ(L.RepertoireDeLecture, u"/imports");
  // The old form stops at index 6: that entry comes from the block, while entry 7 still has its
  // value from before the read.
  EXPECT_EQ(L.DateGenerationKrT[6], 45006);
  EXPECT_EQ(L.DateGenerationKrT[7], Avant.DateGenerationKrT[7]);
  EXPECT_EQ(L.DateTimeProchainImportAutoKrT, 45100.5);
  EXPECT_TRUE(L.MessagesDAlerte.Contient(MessageIA_NbrProf));
  EXPECT_FALSE(L.MessagesDAlerte.Contient(MessageIA_AnneePrecedente));
  EXPECT_TRUE(L.IgnorerGAEV);
}

TEST_F(ParametresAnciensDor, KRTDe12SansLaGrilleEtDesSemainesNullesDansLeSecondEnsemble) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {12, 0});
  auto& A = Base.P<TParametresAnnee>();
  // QZ1 starts full, so finding it empty afterwards can only come from the block's weeks.
  TypeDomaine Plein;
  Plein.InclureIntervalle(1, 52);
  A.SetDomaineFrequence(QZ1, Plein);
  auto& G = Base.P<TParametresGrille>();
  // 11, 4 and 5 differ from the 9 and 7 that the grid image of the previous test gives, so a grid
  // read by mistake would show.
  G.SetSequencesParJour(11);
  G.SetDemiPensionDebutFin(4, 5);
  const Double DureeAvant = G.GetDureeSequence();
  const TBytes Octets = OctetsBlocKRT(false, [](Integer) { return false; });
  EXPECT_EQ(LireBlocAncien(Base, u"KRT", Octets), static_cast<Int64>(Octets.size()));
  EXPECT_TRUE(A.GetDomaineFrequence(QZ1).EstVide());
  EXPECT_EQ(A.GetDomaineFrequence(QZ2).NombreSemaines(), 52);
  EXPECT_EQ(G.GetSequencesParJour(), 11u);
  EXPECT_EQ(G.GetParametresGrille().DemiPensionFin, 5u);
  EXPECT_FALSE(G.GetGrilleImposeeParKRT());
  EXPECT_EQ(G.GetDureeSequence(), DureeAvant);
}

TEST_F(ParametresAnciensDor, IETLitSesTreizeTextesAvant12EtRienDe12) {
  // One recorder serves the three scopes below, so its list of addresses keeps growing from one to
  // the next and the final count of 2 covers them together.
  TPublicationServicesConversion<TServicesEtablissementEssai> Services;
  // Fields are known by position alone, so the texts differ from one another and a swap would
  // show: the third is the fax, the fourth TelScolarite, the fifth TelSecretariat.
  const char16_t* Textes[] = {u"69001",     u"ecole@x.fr", u"0401",     u"0402",   u"0403",   u"Lyon",  u"Lycée A",
                              u"Infos",     u"http://a",   u"0690001A", u"Rhône",  u"Lyon 1", u"1 rue B"};
  TOctetsBloc O;
  O.Nom(u"IET");
  for (const char16_t* T : Textes) O.Chaine(T);
  {
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    auto Bloc = CreerBlocAncienDor(&Base.Net(), u"IET");
    // The concrete type is needed for GetInfos, which LireBlocAncien cannot give back because its
    // block ends with the call.
    auto* IET = dynamic_cast<TNetParametresInfosEtablissementVLTAvantDorvan*>(Bloc.get());
    ASSERT_NE(IET, nullptr);
    auto Formatter = FormatterMemoire(O.Octets());
    IET->Lire(Formatter.get());
    EXPECT_EQ(Formatter->GetFlux()->GetPosition(), static_cast<Int64>(O.Octets().size()));
    const TypeInfosEtablissement& I = IET->GetInfos();
    EXPECT_EQ(I.CP, u"69001");
    EXPECT_EQ(I.Academie, u"Lyon");
    EXPECT_EQ(I.Nom, u"Lycée A");
    EXPECT_EQ(I.Numero, u"0690001A");
    EXPECT_EQ(I.Departement, u"Rhône");
    EXPECT_EQ(I.Ville, u"Lyon 1");
    EXPECT_EQ(I.Adresse, u"1 rue B");

    // The establishment created, its address set; its town once the base is read.
    const auto& Etablissements = *Base.Xi().ChercherTable<TXiEtablissement>();
    ASSERT_EQ(Services->FCoordonneesEtablissement.size(), 1u);
    // Copied, not referenced: the post-reading pass appends to this vector, which may move its
    // elements, and Numero is still used after that.
    const auto [Numero, C] = Services->FCoordonneesEtablissement[0];
    TypeEtablissement E;
    ASSERT_TRUE(Etablissements.LireArticle(Numero, E));
    EXPECT_EQ(E.Nom, u"Lycée A");
    EXPECT_EQ(E.NumeroRNE, u"0690001A");
    EXPECT_EQ(E.Academie, u"Lyon");
    EXPECT_EQ(E.Statut, SE_Public);
    EXPECT_EQ(C.Adresse1, u"1 rue B");
    EXPECT_EQ(C.CodePostal, u"69001");
    EXPECT_EQ(C.TelSecretariat, u"0403");
    EXPECT_EQ(C.TelScolarite, u"0402");
    EXPECT_EQ(C.Fax, u"0401");
    // Created after the block was read, as tables that arrive later would be. The names match the
    // block's texts "Rhône" and "Lyon 1", and the department comes first because the town needs
    // its number.
    const Cardinal Departement = Base.Xi().ChercherTable<TXiDepartement>()->Creer(TypeDepartement{0, u"069", u"Rhône"});
    const Cardinal Ville = Base.Xi().ChercherTable<TXiVille>()->Creer(TypeVille{0, u"Lyon 1", Departement, u""});
    Base.Net().GetConvertisseurs()->TraiterPostLecture();
    ASSERT_EQ(Services->FCoordonneesEtablissement.size(), 2u);
    EXPECT_EQ(Services->FCoordonneesEtablissement[1].first, Numero);
    EXPECT_EQ(Services->FCoordonneesEtablissement[1].second.NumeroVille, Ville);
    EXPECT_EQ(Services->FCoordonneesEtablissement[1].second.NumeroDepartement, Departement);
    // A second pass finds nothing pending and adds no third address.
    Base.Net().GetConvertisseurs()->TraiterPostLecture();
    EXPECT_EQ(Services->FCoordonneesEtablissement.size(), 2u) << "done once";
  }
  {
    // A refused creation ends the reading.
    Services->FRefuserEtablissements = true;
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    EXPECT_THROW(LireBlocAncien(Base, u"IET", O.Octets()), EExceptionCreationImpossible);
    // Reset because the next scope shares the same services.
    Services->FRefuserEtablissements = false;
  }
  {
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {12, 0});
    // From 12 the reader leaves the stream at 0, even though the bytes are there.
    EXPECT_EQ(LireBlocAncien(Base, u"IET", O.Octets()), 0);
    EXPECT_EQ(Services->FCoordonneesEtablissement.size(), 2u) << "nothing converted from 12";
  }
}

TEST_F(ParametresAnciensDor, UnBlocAncienCoupeEstRefuseEtNeSEcritJamais) {
  for (const auto& [Nom, Octets] : {std::pair{u"KRT", OctetsBlocKRT(true, [](Integer S) { return S < 10; })},
                                    std::pair{u"IET", TOctetsBloc().Nom(u"IET").Chaine(u"69001").Octets()}}) {
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    // The full length is left out, since the complete "KRT" image is valid. Length 0 is included:
    // a missing name is refused too.
    for (size_t Taille = 0; Taille < Octets.size(); ++Taille) {
      const TBytes Coupe(Octets.begin(), Octets.begin() + static_cast<std::ptrdiff_t>(Taille));
      EXPECT_THROW(LireBlocAncien(Base, Nom, Coupe), Exception) << StringVersUtf8(Nom) << " cut at " << Taille;
    }
    auto Formatter = FormatterMemoire();
    // Old blocks can be read but not written: asking for it raises the write error.
    EXPECT_THROW(CreerBlocAncienDor(&Base.Net(), Nom)->Ecrire(Formatter.get()), EExceptionEcritureFichier);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
