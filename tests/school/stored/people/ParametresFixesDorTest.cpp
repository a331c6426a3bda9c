// The parameters of this product's bases below 11 (one fixed layout of raw fields) and of the
// older teacher-edition files, read from bytes written by hand from their byte tables.
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "tests/support/school/stored/people/AideParametresFixesDor.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/stored/people/NetParametresFixesDor.h"
#include "school/tables/parameters/EtatsBasesDor.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/stored/core/NetFormattersVelTrac.h"
#include "store/ExceptionsNet.h"

namespace qv {
namespace test {
namespace {

// Reads hand-built parameter bytes and checks where each value lands: parameter objects, tables,
// the published conversion services or the base's state record. Whole bases go through
// LireParametres; teacher-edition files go through TFichierNotesEssai, and in the last test
// through the complete formatter. TParametresFixesEssai describes the content,
// OctetsParametresFixes turns it into bytes, and a test alters the description or the bytes before
// reading. The tests on cut bytes treat the last 64 as a trailing record that may be incomplete.
class ParametresFixesDor : public StoreTest {
 protected:
  TPublicationServicesConversion<TServicesEtablissementEssai> FServices;
};

// Each establishment named apart, so that one base reads the same identity again and again.
class TServicesEtablissementsDistincts : public TServicesEtablissementEssai {
 public:
  // The argument is const, so the rank goes onto a copy. The counter is raised before use and
  // never reset: the first call adds "1" to both the name and the number, the third adds "3".
  // Without the rank, repeated reads into one base would present the same establishment again.
  Cardinal CreerEtablissement(TBaseXi* ABase, const TypeEtablissement& AEtablissement) override {
    TypeEtablissement E = AEtablissement;
    const String Rang = Utf8VersString(std::to_string(++FCompte));
    E.Nom += Rang;
    E.NumeroRNE += Rang;
    return TServicesEtablissementEssai::CreerEtablissement(ABase, E);
  }
  Integer FCompte = 0;
};

// One base read from every cut of the same bytes.
class ParametresFixesDorCoupes : public StoreTest {
 protected:
  TPublicationServicesConversion<TServicesEtablissementsDistincts> FServices;
};

// Gives the message of the Exception thrown by the read, or "(lu)" if nothing was thrown. A caller
// that searches for a fragment of an error therefore fails on a successful read too, as "(lu)"
// holds none of the fragments looked for.
String MessageDe(const std::function<void()>& ALire) {
  try {
    ALire();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(lu)";
}

TEST_F(ParametresFixesDor, UneBaseAvant11EstLueEntiere) {
  TParametresFixesEssai P;
  P.MotDePasse1Ancien = std::string("\x05\x41\x42\x43\x44\x45\x46\x47\x48\x49\x4A\x4B\x4C\x4D\x4E\x4F", 16);
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  Base.LireParametres(OctetsParametresFixes(P));

  // Header and name.
  const auto& Propriete = Base.P<TParametresPropriete>();
  EXPECT_EQ(Propriete.GetIdentificateurBase(), 4321u);
  EXPECT_EQ(Propriete.GetIdentProprietaire(), 12u);
  EXPECT_EQ(Propriete.GetNomBase(), u"Collège Jean Moulin");
  EXPECT_DOUBLE_EQ(Propriete.GetDateDerniereModification(), 39602);
  EXPECT_DOUBLE_EQ(Propriete.GetDateDerniereMAJSMS(), 39601);
  EXPECT_EQ(Base.P<TParametresNotation>().GetEcartHyperNoteHaut(), 3u);
  EXPECT_TRUE(Base.P<TParametresConfiguration>().GetGestionFilieres());
  EXPECT_EQ(Base.P<TParametresMonoposte>().GetCompteurMonoposte(), 5);
  EXPECT_TRUE(Base.P<TParametresMonoposte>().GetDrapeauMonoposte()) << "the whole word";

  // The year: dates, periods, name; zero week flags put every week in set 2.
  const auto& A = Base.P<TParametresAnnee>();
  EXPECT_DOUBLE_EQ(A.GetPremiereDate(), P.PremierJour);
  EXPECT_DOUBLE_EQ(A.GetDerniereDate(), P.DernierJour);
  EXPECT_DOUBLE_EQ(A.GetDateNotationFin(), P.FinNotation);
  EXPECT_DOUBLE_EQ(A.GetDateFinPeriodeNotationOfficielle(PeriodeContinue), 39620);
  EXPECT_EQ(A.GetAnneeScolaire(), u"2007-2008");
  EXPECT_TRUE(A.GetDomaineFrequence(QZ1).EstVide());
  for (Integer S = 1; S <= 52; ++S) EXPECT_TRUE(A.GetDomaineFrequence(QZ2).Contient(S)) << S;

  // The grid's group, worked days, free half-days (a worked day's flag inverted) and labels.
  const auto& G = Base.P<TParametresGrille>();
  EXPECT_EQ(G.GetPlacesParSequence(), 2u);
  EXPECT_EQ(G.GetSequencesParJour(), 4u);
  EXPECT_EQ(G.GetPlaceDemiJourneeAbsence(), 3u);
  EXPECT_EQ(G.GetPremierJourSemaine(), 2u);
  EXPECT_TRUE(G.GetGrilleImposeeParKRT());
  EXPECT_FALSE(G.GetJoursOuvres()[3]);
  EXPECT_TRUE(G.GetJoursLibres()[0][0]) << "a worked day's zero flag is a free half-day";
  // Day 3 is not worked, so it gets no free half-day; the inversion seen on day 0 is confined to
  // worked days.
  EXPECT_FALSE(G.GetJoursLibres()[0][3]);
  // Durations are fractions of a day: 55 minutes out of 1440, about 0.0382.
  EXPECT_DOUBLE_EQ(G.GetDureeSequence(), 55 / 1440.0) << "from the trailing record";
  EXPECT_DOUBLE_EQ(Base.P<TParametresLibelle>().GetHeure(0, 1), 0.31);

  // The print header, made the main one, with the logo; the telephone line cleared.
  const auto& Entetes = *Base.Xi().ChercherTable<TXiEntete>();
  TypeEnteteCP E;
  // An assertion, not an expectation: the checks below read E, which means nothing if the main
  // header was not found.
  ASSERT_TRUE(Entetes.LireSiExiste(Entetes.NumeroEntetePrincipal(), E));
  EXPECT_EQ(E.Texte[2], u"Ligne 2");
  EXPECT_EQ(E.Texte[3], u"");
  EXPECT_EQ(E.Police[1], u"Times");
  EXPECT_EQ(E.TailleR, 90u);
  EXPECT_EQ(E.Height[4], 14);
  EXPECT_EQ(E.Logo, (TBytes{'L', 'O', 'G', 'O'}));

  // The single-station passwords in the older cipher, converted; the accesses.
  TypeMotDePasseCrypte Attendu;
  // The expected value comes from the same conversion applied to the same bytes, so this shows
  // that the reader hands over the right field, not that the cipher itself is right. The check
  // that it is not empty keeps two empty results from passing as equal.
  Attendu.DepuisAncienFormat(P.MotDePasse1Ancien.data(), 15, true);
  EXPECT_EQ(Base.P<TParametresMonoposte>().GetMotDePasseMode(1).GetValeur(), Attendu.GetValeur());
  EXPECT_FALSE(Attendu.GetValeur().empty());
  EXPECT_EQ(Base.P<TParametresMonoposte>().GetAccesMode(1).PremierCardinal, 101u);

  // The establishment created from the identity and made the base's main one.
  ASSERT_EQ(FServices->FCoordonneesEtablissement.size(), 1u);
  // Numero is the establishment whose coordinates the service received. The base's main record
  // must name the same number, which ties the created establishment to the one made principal.
  const auto& [Numero, C] = FServices->FCoordonneesEtablissement[0];
  EXPECT_EQ(C.CodePostal, u"69003");
  const auto& Principaux = *Base.Xi().ChercherTable<TXiEtablissementBase>();
  TypeEtablissementBase B;
  ASSERT_TRUE(Principaux.LireSiExiste(Principaux.GetNumeroEtablissementPrincipal(), B));
  EXPECT_EQ(B.NumeroEtablissement, Numero);

  // Options, absences, imports, backups, trailing record.
  EXPECT_TRUE(Base.P<TParametresConfiguration>().GetParametresServiceParDefaut().MatiereProfSurMemeLigne);
  EXPECT_TRUE(Base.P<TParametresImpression>().GetParamImpServicesReleve().OptionsSousService.Contient(OISR_NonNote));
  EXPECT_TRUE(Base.P<TParametresImpression>().GetParamImpBulletin().OptionsService.Contient(OISB_SansAppreciation));
  EXPECT_DOUBLE_EQ(Base.P<TParametresConfiguration>().GetSuspensionImport().Creneaux[1].HeureDebut, 0.25);
  EXPECT_EQ(Base.P<TParametresAbsenceEleve>().GetModelesDeMotifInconnu().LettreTypeAbsence, 31u);
  EXPECT_EQ(Base.P<TParametresAbsenceEleve>().GetDureeRetardDefaut(), 10u);
  EXPECT_EQ(Base.P<TParametresTachesAuto>().GetParametresLectureAutoKrT().RepertoireDeLecture, u"/imports");
  EXPECT_EQ(Base.P<TParametresTachesAuto>().GetParametresSauvegarde().RepertoireSauvegarde, u"/sauvegardes");
  EXPECT_EQ(Base.P<TParametresBrevet>().GetSeuilAffectationMaitrise(Aff_Auto_Avis), 11u);
  EXPECT_EQ(Base.P<TParametresConfiguration>().GetNumeroCourrier(), 44u);
  EXPECT_EQ(Base.P<TParametresImpression>().GetImpressionSeuilAlarmeSurNombrePages(), 250u);
  EXPECT_TRUE(Base.P<TParametresBrevet>().GetMasquerMatiereHistoireDesArts());

  // The base's state record: byte 9 and the raw copies.
  const TypeEtatBaseDor Etat = LireEtatBaseDor(Base.Net().GetNumeroBase());
  EXPECT_EQ(Etat[9], 7);
  EXPECT_EQ(Etat[12], 0xA1);
  EXPECT_EQ(Etat[31], 0xA2);
  EXPECT_EQ(Etat[47], 0xB7);
}

TEST_F(ParametresFixesDor, UnEnteteCourtLaisseSesCiblesEtLaLectureEchoue) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  auto& Propriete = Base.P<TParametresPropriete>();
  // Known values are set first so that a partial write would show: four bytes of the input below
  // make 0x01010101, that is 16843009, not 77.
  Propriete.SetIdentificateurBase(77);
  Propriete.SetNomBase(u"Avant");
  EXPECT_THROW(Base.LireParametres(TBytes(40, 1)), EExceptionLectureFichier);
  EXPECT_EQ(Propriete.GetIdentificateurBase(), 77u);
  EXPECT_EQ(Propriete.GetNomBase(), u"Avant");
  // State bit 0 must be cleared on the path of the exception too, not only after a read that
  // succeeds.
  EXPECT_FALSE(Base.Net().AEtat(0)) << "the reading state is cleared";
}

TEST_F(ParametresFixesDor, LesLongueursHostilesSontRefuseesOuCoupees) {
  {
    // A length byte past its area is cut to it.
    TParametresFixesEssai P;
    // The stored length of 200 exceeds the area of 10, so ten characters are kept, the read goes
    // on and the establishment is still created.
    P.LongueurCP = 200;
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    Base.LireParametres(OctetsParametresFixes(P));
    ASSERT_EQ(FServices->FCoordonneesEtablissement.size(), 1u);
    EXPECT_EQ(FServices->FCoordonneesEtablissement[0].second.CodePostal.size(), 10u);
  }
  // Abimer changes the description before it is turned into bytes. Message is a fragment to be
  // found in the error, not its full text.
  struct TCas {
    const char* Nom;
    std::function<void(TParametresFixesEssai&)> Abimer;
    const char16_t* Message;
  };
  const TCas Cas[] = {
      {"year name of 13", [](TParametresFixesEssai& P) { P.LongueurAnnee = 13; }, u"TypeChaine"},
      {"logo past the file", [](TParametresFixesEssai& P) { P.Logo.clear(); P.AvecFinal = false; }, u"lecture"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TParametresFixesEssai P;
    C.Abimer(P);
    TBytes Octets = OctetsParametresFixes(P);
    // Only the logo case empties the logo. As it also drops the trailing record, the logo's length
    // closes the bytes, and filling it with 0xFF gives 4294967295 unsigned, or -1 signed.
    if (P.Logo.empty()) {
      // The logo's length the last four bytes: a count no file holds.
      for (size_t I = Octets.size() - 4; I < Octets.size(); ++I) Octets[I] = 0xFF;
    }
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    const String Message = MessageDe([&] { Base.LireParametres(Octets); });
    EXPECT_NE(Message.find(C.Message), String::npos) << StringVersUtf8(Message);
  }
}

TEST_F(ParametresFixesDorCoupes, UneBaseAvant11CoupeeAChaqueOctetEstRefusee) {
  const TBytes Octets = OctetsParametresFixes(TParametresFixesEssai{});
  // One base takes all the cuts in turn, so a refused read must leave it fit for the next one.
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  for (size_t Taille = 0; Taille < Octets.size(); ++Taille) {
    const TBytes Coupe(Octets.begin(), Octets.begin() + static_cast<std::ptrdiff_t>(Taille));
    // With 1000 bytes, cuts of 0 to 935 must be refused and cuts of 936 to 999 accepted. The 64 is
    // added to Taille, not taken from the size, so that the unsigned arithmetic cannot wrap.
    if (Taille + 64 < Octets.size())
      EXPECT_THROW(Base.LireParametres(Coupe), EExceptionLectureFichier) << "cut at " << Taille;
    else
      EXPECT_NO_THROW(Base.LireParametres(Coupe)) << "a trailing record cut short is ignored: " << Taille;
  }
}

// An older teacher-edition file of that version after its header, with two quantities.
struct TFichierNotesEssai {
  // The version and quantities are set before the bytes are built, because both the parameters and
  // the header are made from P. A later change to P reaches Octets only if Octets is built again.
  // The header is kept apart since the reader takes it as a separate argument.
  explicit TFichierNotesEssai(std::array<Byte, 4> AVersion) {
    P.Version = AVersion;
    P.Quantites[26] = 2;
    P.Quantites[153] = 5;
    Octets = OctetsParametresFixes(P, true);
    const TBytes H = EnteteParametresFixes(P);
    std::copy(H.begin(), H.end(), Entete.begin());
  }
  // A teacher-edition base of the file's version.
  void Charger(TBaseParametresDor& ABase) const {
    ABase.Charger(PQV_VELTRAC, std::vector<Byte>(P.Version.begin(), P.Version.end()), true);
  }
  // Those bytes read whole; the quantities.
  TypeQuantitesDonneesDastrel Lire(const TBytes& AOctets, TBaseParametresDor& ABase) const {
    // Q starts at zero and is filled by the reader. A read that throws leaves before the position
    // check; one that returns must have consumed the bytes to the very end.
    auto Formatter = FormatterMemoire(AOctets);
    TypeQuantitesDonneesDastrel Q{};
    CreerPossede<TNetParametresFixesVLTAvant11>(&ABase.Net())
        ->LireDastrelAncien(Formatter.get(), Entete, &ABase.Bloc(cNomBlocDastrel), Q);
    EXPECT_EQ(Formatter->GetFlux()->GetPosition(), static_cast<Int64>(AOctets.size()));
    return Q;
  }
  TParametresFixesEssai P;
  TBytes Octets;
  TypeEnteteParametresAncien Entete{};
};

constexpr std::array<Byte, 4> cVersionsNotes[] = {{10, 5, 0, 0}, {11, 5, 0, 0}, {21, 0, 0, 9}};

TEST_F(ParametresFixesDor, LesParametresDUnAncienFichierDeNotesSontLus) {
  for (const auto& Version : cVersionsNotes) {
    SCOPED_TRACE(testing::Message() << int(Version[0]) << "." << int(Version[1]));
    const TFichierNotesEssai F(Version);
    TBaseParametresDor Base;
    F.Charger(Base);
    const TypeQuantitesDonneesDastrel Q = F.Lire(F.Octets, Base);
    EXPECT_EQ(Q[26], 2u);
    EXPECT_EQ(Q[153], 5u);
    EXPECT_EQ(Base.Net().AEtat(3), Version[0] < 21) << "state bit 3 below 21.0.0";
    EXPECT_TRUE(Base.P<TParametresDastrel>().GetIndicateurDastrel());
    EXPECT_DOUBLE_EQ(Base.P<TParametresDastrel>().GetDateGenerationDastrel(), Version[0] < 11 ? F.P.DateDastrel : 39800)
        << "from 11 the teacher edition's block holds the date too, read after";
    EXPECT_EQ(Base.P<TParametresAnnee>().GetAnneeScolaire(), u"2007-2008");
    EXPECT_EQ(Base.P<TParametresPropriete>().GetNomBase(), Version[0] < 11 ? u"Collège Jean Moulin" : u"");
    EXPECT_DOUBLE_EQ(Base.P<TParametresAnnee>().GetDateFinPeriodeNotationOfficielle(PremierSemestre), 39450);
    EXPECT_TRUE(Base.P<TParametresImpression>().GetParamImpBulletin().ImprimerAnnotation);
    EXPECT_EQ(Base.P<TParametresConfiguration>().GetNumeroCourrier(), 44u);
    if (Version[0] < 11) {
      EXPECT_EQ(Base.P<TParametresDastrel>().GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiSousMatiere"), 77u);
    }
  }
}

TEST_F(ParametresFixesDorCoupes, UnAncienFichierDeNotesCoupeEstRefuseEntier) {
  for (const auto& Version : cVersionsNotes) {
    SCOPED_TRACE(testing::Message() << int(Version[0]) << "." << int(Version[1]));
    const TFichierNotesEssai F(Version);
    TBaseParametresDor Base;
    F.Charger(Base);
    // Cut anywhere before its trailing record (a trailing record cut short is not read).
    for (size_t Taille = 0; Taille + 64 < F.Octets.size(); ++Taille) {
      const TBytes Coupe(F.Octets.begin(), F.Octets.begin() + static_cast<std::ptrdiff_t>(Taille));
      try {
        F.Lire(Coupe, Base);
        // Reached only if the cut was read without an exception. Both kinds of refusal below are
        // accepted, but an abandoned read must also carry an error saying that the file is
        // damaged.
        ADD_FAILURE() << "read cut at " << Taille;
      } catch (EExceptionAbandonLecture& E) {
        ASSERT_TRUE(E.GetErreur());
        EXPECT_NE(E.GetErreur()->GetMessage().find(u"le fichier est altéré"), String::npos) << Taille;
      } catch (const EExceptionLectureFichier&) {
        // A Canary cut in the middle is an error of its block.
      }
    }
  }
}

// An older teacher-edition file read through its formatter: marks, header, parameters, then its
// data by their quantities (here four records of a vanished table, skipped and reported).
TEST_F(ParametresFixesDor, UnAncienFichierDeNotesEstLuJusquASesDonnees) {
  TFichierNotesEssai F({10, 5, 0, 0});
  // Clears the two quantities set by the constructor, so that the file announces four records of a
  // single table. A quantity left over would make the reader look for data that is not in the
  // stream.
  F.P.Quantites = {};
  F.P.Quantites[100] = 4;
  F.Octets = OctetsParametresFixes(F.P, true);
  TOctetsBloc O;
  O.Octet(0xFF).Octet(0xFF).Octet(0).Octet(0).Brut(EnteteParametresFixes(F.P)).Brut(F.Octets);
  // Four records of 52 bytes, 208 zero bytes in all, to match the quantity of 4 at index 100.
  O.Brut(TBytes(4 * 52, 0));

  TBaseParametresDor Base;
  F.Charger(Base);
  TMemoryStream Flux;
  Flux.Write(O.Octets().data(), static_cast<Int64>(O.Octets().size()));
  // Writing leaves the position at the end, so the stream is rewound before the formatter reads
  // it. Flux is declared before the formatter and so outlives it.
  Flux.SetPosition(0);
  auto Formatter = TClasseVltFormatterDastrelAncien::Instance().Creer(Base.Net().GetFichierParametres(), &Flux);
  TRef<IErreur> Erreur;
  // This call reads the parameters along with the header: the school year is already in place
  // before the loop asks for any data.
  Formatter->LireEntete(Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Base.P<TParametresAnnee>().GetAnneeScolaire(), u"2007-2008");
  std::vector<String> Erreurs;
  while (Formatter->NetDonneeSuivante()) {
    TCustomNetDonnee* Donnee = nullptr;
    Formatter->LireNetDonnee(Donnee, Erreur);
    // Errors are collected and do not stop the loop: the vanished table has to report one, and
    // reading must still reach the end of the stream.
    if (Erreur) Erreurs.push_back(MessagesErreur(Erreur.get()));
  }
  EXPECT_EQ(Flux.GetPosition(), Flux.GetSize()) << "every byte read";
  // The quantity written at index 100 is found here by table name. The cast is to a reference, so
  // a formatter without this interface would throw, not give null.
  EXPECT_EQ(dynamic_cast<IFormatterDastrelAncien&>(*Formatter).GetQuantiteDonnee(u"CATEGORIESUIVI"), 4u);
  bool Categories = false;
  for (const String& E : Erreurs) Categories = Categories || E.find(u"CATEGORIESUIVI") != String::npos;
  EXPECT_TRUE(Categories);
}

}  // namespace
}  // namespace test
}  // namespace qv
