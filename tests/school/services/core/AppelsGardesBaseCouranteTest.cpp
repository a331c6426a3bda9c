// The server's own calls of the staff's, titles', establishments', inspectors', tutors', internship
// links', competences', sub-items', progressions' and teacher authorisations' services, as one
// table over recording services: the operation and the arguments each receives, and its answer
// when the operation returns, when it raises after a first write (that write undone) and when it
// answers an error result; a creation that makes its article current moves the cursor only when
// it went through. Then the titles' creation on the real service, a refused title leaving the
// cursor where it was.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/school/services/core/EnregistreurAppelsEssai.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/Chaines.h"
#include "core/serial/Erreur.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/ServiceRelationExamenScolaireMetaMatiere.interface.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "school/services/people/ServiceAutorisationProfesseur.interface.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/life/ServiceRelationStageProfesseur.interface.h"
#include "school/services/life/ServiceRelationStageMaitreDeStage.interface.h"
#include "school/services/people/AppelsGardesBaseCourante.h"
#include "school/services/lists/ServiceCivilite.interface.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_Etablissement.h"

namespace qv {
namespace test {
namespace {

// Each use defines a recording class named TEnregistreur followed by the interface name, which the
// first test creates by that name. A service added to the table of cases needs a line here and an
// Enregistrer line there.
QV_ENREGISTREUR_APPELS_(IServicePersonnel)
QV_ENREGISTREUR_APPELS_(IServiceAutorisationProfesseur)
QV_ENREGISTREUR_APPELS_(IServiceCivilite)
QV_ENREGISTREUR_APPELS_(IServiceCompetence)
QV_ENREGISTREUR_APPELS_(IServiceEtablissement)
QV_ENREGISTREUR_APPELS_(IServiceInspecteurPedagogique)
QV_ENREGISTREUR_APPELS_(IServiceMaitreDeStage)
QV_ENREGISTREUR_APPELS_(IServiceProgression)
QV_ENREGISTREUR_APPELS_(IServiceRelationExamenScolaireMetaMatiere)
QV_ENREGISTREUR_APPELS_(IServiceRelationStageMaitreDeStage)
QV_ENREGISTREUR_APPELS_(IServiceRelationStageProfesseur)
QV_ENREGISTREUR_APPELS_(IServiceSousItem)

class AppelsGardesBaseCourante : public BaseCourante {
 protected:
  // AChanger fills in the fields the table needs. Articles of every table made through here share
  // the fixture's FIdent, from which the tests also build names.
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  Cardinal FIdent = 4000;
};


// Every case runs in three modes against recorders that share the journal J, 58 cases and 174
// calls in all. The journal, the cursor, Cree and the witness title are put back for each run, so
// a result never depends on the case before it.
TEST_F(AppelsGardesBaseCourante, ChaqueAppelSonOperationSesArgumentsEtSaReponse) {
  auto& Civilites = *FBase->Table<TXiCivilite>();
  // Two articles of each table whose cursor a creation moves: the cursor on the first, the
  // creation handing back the second.
  const auto Deux = [&](auto* ATable, auto AChanger) {
    using T = std::remove_pointer_t<decltype(ATable)>;
    // Elements of a braced list are evaluated from left to right, so index 0 is the article
    // created first. The loop relies on the two positions: 0 is where the cursor starts, 1 is what
    // the recorder hands back.
    return std::array<Cardinal, 2>{Article<T>(AChanger), Article<T>(AChanger)};
  };
  // The name is built from FIdent when the lambda runs, not when it is declared. Titles need
  // different names because the name index refuses a duplicate, as the last test shows.
  const auto CiviliteEssai = [&](TypeCivilite& C) { C.Nom = u"C" + IntToStr(Integer(FIdent)); };
  const auto Titres = Deux(&Civilites, CiviliteEssai);
  const auto Etablissements =
      Deux(FBase->Table<TXiEtablissement>(), [&](TypeEtablissement& E) { E.Nom = u"E" + IntToStr(Integer(FIdent)); });
  const auto Tuteurs =
      Deux(FBase->Table<TXiMaitreDeStage>(), [&](TypeMaitreDeStage& M) { M.Nom = u"M" + IntToStr(Integer(FIdent)); });
  const auto LiensTuteurs = Deux(FBase->Table<TXiRelationStageMaitreDeStage>(),
                                 [&](TypeRelationStageMaitreDeStage& R) { R.NumeroMaitreDeStage = FIdent; });
  // A title outside the Titres pair: its name tells whether a write was kept or undone, and the
  // cursor checks never land on it.
  const Cardinal Temoin = Article<TXiCivilite>([](TypeCivilite& C) { C.Nom = u"Temoin"; });

  TJournalAppelsEssai J;
  // The write a recorder makes before it raises or answers an error. It goes to the real table, so
  // undoing it takes a real rollback of the base. Only the name of the article as read is changed.
  J.FEcrire = [&] {
    TypeCivilite C = Civilites.Lire(Temoin);
    C.Nom = u"Écrit";
    Civilites.Modifier(Temoin, C);
  };
  // Indexed by TCas::Table, in the same order as Paires below: 3, for instance, is the tutors'
  // table here and the Tuteurs pair there. Entry 0 is null and stands for a case that moves no
  // cursor. A new table goes at the same place in both arrays.
  TXiClientServeur_* const Tables[] = {nullptr, FBase->Table<TXiCivilite>(), FBase->Table<TXiEtablissement>(),
                                       FBase->Table<TXiMaitreDeStage>(), FBase->Table<TXiRelationStageMaitreDeStage>()};
  const std::array<Cardinal, 2>* const Paires[] = {nullptr, &Titres, &Etablissements, &Tuteurs, &LiensTuteurs};
  // Holds the recorders until the end of the test. The functions under test are handed no service,
  // so the recorders must still be there when the cases run.
  std::vector<TRef<TServicesBaseTransactionnel>> Enregistreurs;
  // The recorders have different types; storing them under their common base keeps a reference to
  // each after the lambda's own parameter is gone.
  const auto Enregistrer = [&](auto AEnregistreur) { Enregistreurs.emplace_back(AEnregistreur.get()); };
  Enregistrer(Creer<TEnregistreurIServicePersonnel>(Liste(), FBase, &J));
  Enregistrer(Creer<TEnregistreurIServiceAutorisationProfesseur>(Liste(), FBase, &J));
  Enregistrer(Creer<TEnregistreurIServiceCivilite>(Liste(), FBase, &J));
  Enregistrer(Creer<TEnregistreurIServiceCompetence>(Liste(), FBase, &J));
  Enregistrer(Creer<TEnregistreurIServiceEtablissement>(Liste(), FBase, &J));
  Enregistrer(Creer<TEnregistreurIServiceInspecteurPedagogique>(Liste(), FBase, &J));
  Enregistrer(Creer<TEnregistreurIServiceMaitreDeStage>(Liste(), FBase, &J));
  Enregistrer(Creer<TEnregistreurIServiceProgression>(Liste(), FBase, &J));
  Enregistrer(Creer<TEnregistreurIServiceRelationExamenScolaireMetaMatiere>(Liste(), FBase, &J));
  Enregistrer(Creer<TEnregistreurIServiceRelationStageMaitreDeStage>(Liste(), FBase, &J));
  Enregistrer(Creer<TEnregistreurIServiceRelationStageProfesseur>(Liste(), FBase, &J));
  Enregistrer(Creer<TEnregistreurIServiceSousItem>(Liste(), FBase, &J));

  TypeLoginCrypte Login;
  Login.SetValeur(u"dupont.a");
  TypeMotDePasseCrypte Mot;
  Mot.SetValeur(u"secret");
  // The recorder writes a login or a password as its hexadecimal text, so the expected strings are
  // built from the same conversion.
  const std::string HL = StringVersUtf8(Login.EnHexa()), HM = StringVersUtf8(Mot.EnHexa());
  // Guards the comparison itself: if the conversion gave an empty text, expected and recorded
  // strings would still agree and the cases would prove nothing. At two digits a byte, 136
  // characters are 68 bytes and 56 are 28.
  ASSERT_EQ(HL.size(), 136u);
  ASSERT_EQ(HM.size(), 56u);
  // Structures are recorded as a single dot, whatever they contain, so default values are enough
  // for these arguments; the cases check their position, not their content.
  const TypeCoordonnees Coordonnees{};
  const TypeAuthentifiant Authentifiant{};
  const TypeCoordonneesEtablissement CoordonneesE{};
  const TypeEtablissement Etablissement{};
  const TypeAutorisationProfesseur Autorisation{};
  const TypeCompetence Competence{};
  const TypeSousItem SousItem{};
  TypeCivilite Titre{};
  Titre.Nom = u"Dr";
  const TypeUtilisationsEtablissement Accueil{UE_Accueil};
  // The lambdas capture it by reference, and the loop reads it after each call. 77 is neither the
  // 31 a recorder hands back nor the 0 of a failure, so an untouched variable is noticed.
  Cardinal Cree = 77;
  // Resultat is the one genre for which an error result makes the call answer false; Resultat and
  // Rendu both have Cree compared. The cursor check depends on Table rather than on Courant, so a
  // case made current must give its table too.
  enum TGenreCas { Simple, Resultat, Rendu, Courant };
  // One row of the table. Genre and Table have defaults, so a plain modification gives only its
  // name, its call and the expected text.
  struct TCas {
    const char* Nom;
    // Kept as a function because the same call is made three times, once in each mode.
    std::function<bool()> Appel;
    // The operation's name on the service, without the suffix of the server's function, then its
    // arguments: booleans as 1 or 0, an output parameter as out, a structure as a dot.
    // ModifierDestMailMaitreDeStage(8, true) gives ModifierDestMail(8,1).
    std::string Attendu;
    TGenreCas Genre = Simple;  // an error result answers false; a number handed back; the cursor moved
    Integer Table = 0;         // of a creation made current: its table and articles above
  };
  const std::vector<TCas> Cas = {
      {"CreerPersonnel", [&] { return CreerPersonnel(u"Durand", u"Ana", Cree); }, "Creer(Durand,Ana,out)", Resultat},
      {"ModifierCivilitePersonnel", [&] { return ModifierCivilitePersonnel(5, 6); }, "ModifierCivilite(5,6)"},
      {"ModifierFonctionPersonnel", [&] { return ModifierFonctionPersonnel(5, 7); }, "ModifierFonction(5,7)"},
      {"ModifierEmailPersonnel", [&] { return ModifierEmailPersonnel(5, u"a@b.fr"); }, "ModifierEmail(5,a@b.fr,1)"},
      {"ModifierTelephonePortablePersonnel", [&] { return ModifierTelephonePortablePersonnel(5, u"0601"); },
       "ModifierTelephonePortable(5,0601)"},
      {"ModifierAutorisationPersonnel", [&] { return ModifierAutorisationPersonnel(5, 8); }, "ModifierAutorisation(5,8)"},
      {"ModifierAutoriseSanctionPersonnel", [&] { return ModifierAutoriseSanctionPersonnel(5, true); },
       "ModifierAutoriseSanction(5,1)"},
      {"ModifierCoordonneesPersonnel", [&] { return ModifierCoordonneesPersonnel(5, Coordonnees); },
       "ModifierCoordonnees(5,·)"},
      {"ModifierAuthentifiantPersonnel", [&] { return ModifierAuthentifiantPersonnel(5, Authentifiant, true); },
       "ModifierAuthentifiant(5,·,1)"},
      {"ModifierLoginInternetPersonnel", [&] { return ModifierLoginInternetPersonnel(5, Login); },
       "ModifierLoginInternet(5," + HL + ")"},
      {"ModifierMotDePasseInternetPersonnel", [&] { return ModifierMotDePasseInternetPersonnel(5, Mot, true); },
       "ModifierMotDePasseInternet(5," + HM + ",1)"},
      {"ModifierLoginCASPersonnel", [&] { return ModifierLoginCASPersonnel(5, Login); }, "ModifierLoginCAS(5," + HL + ")"},
      {"ModifierDestinataireInfosGeneralesPersonnel", [&] { return ModifierDestinataireInfosGeneralesPersonnel(5, true); },
       "ModifierDestinataireInfosGenerales(5,1)"},
      {"ModifierDestinataireInfosParentPersonnel", [&] { return ModifierDestinataireInfosParentPersonnel(5, false); },
       "ModifierDestinataireInfosParent(5,0)"},
      {"ModifierAvecSMSPersonnel", [&] { return ModifierAvecSMSPersonnel(5, true); }, "ModifierAvecSMS(5,1)"},
      {"ModifierAccepteEmailPersonnel", [&] { return ModifierAccepteEmailPersonnel(5, true); }, "ModifierAccepteEmail(5,1)"},
      {"ModifierAccepteCourrierPersonnel", [&] { return ModifierAccepteCourrierPersonnel(5, false); },
       "ModifierAccepteCourrier(5,0)"},
      {"ModifierSurModeleAutorisationProfesseur",
       [&] { return ModifierSurModeleAutorisationProfesseur(9, Autorisation); }, "ModifierSurModele(9,·)"},
      {"CreerSurModeleCivilite", [&] { return CreerSurModeleCivilite(Titre); }, "CreerSurModele(·,out)", Courant, 1},
      {"CreerCivilite", [&] { return CreerCivilite(u"Me"); }, "Creer(Me,out)", Courant, 1},
      {"SupprimerCivilite", [&] { return SupprimerCivilite(3); }, "Supprimer(3)"},
      {"CreerSurModeleCompetence", [&] { return CreerSurModeleCompetence(Competence, Cree); }, "CreerSurModele(·,out)",
       Rendu},
      {"CreerCompetence", [&] { return CreerCompetence(4, 2, u"Lire", u"C1", true, Cree); },
       "Creer(4,2,Lire,C1,1,out)", Rendu},
      {"CreerEtablissement", [&] { return CreerEtablissement(u"Lycée", u"0750001A", Accueil); },
       "Creer(Lycée,0750001A,·,out)", Courant, 2},
      {"SupprimerEtablissement", [&] { return SupprimerEtablissement(3); }, "Supprimer(3)"},
      {"ModifierSurModeleEtablissement", [&] { return ModifierSurModeleEtablissement(3, Etablissement); },
       "ModifierSurModele(3,·)"},
      {"ModifierUtilisationEtablissement", [&] { return ModifierUtilisationEtablissement(3, Accueil); },
       "ModifierUtilisation(3,·)"},
      {"ModifierNumeroRNEEtablissement", [&] { return ModifierNumeroRNEEtablissement(3, u"0750002B"); },
       "ModifierNumeroRNE(3,0750002B)"},
      {"ModifierCoordonneesEtablissement", [&] { return ModifierCoordonneesEtablissement(3, CoordonneesE); },
       "ModifierCoordonnees(3,·)"},
      {"CreerInspecteurPedagogique", [&] { return CreerInspecteurPedagogique(u"Roy", u"Luc", Cree); },
       "Creer(Roy,Luc,out)", Rendu},
      {"ModifierCiviliteInspecteurPedagogique", [&] { return ModifierCiviliteInspecteurPedagogique(2, 6); },
       "ModifierCivilite(2,6)"},
      {"ModifierCoordonneesInspecteurPedagogique",
       [&] { return ModifierCoordonneesInspecteurPedagogique(2, Coordonnees); }, "ModifierCoordonnees(2,·)"},
      {"ModifierAuthentifiantInspecteurPedagogique",
       [&] { return ModifierAuthentifiantInspecteurPedagogique(2, Authentifiant, false); },
       "ModifierAuthentifiant(2,·,0)"},
      {"ModifierLoginCASInspecteurPedagogique", [&] { return ModifierLoginCASInspecteurPedagogique(2, Login); },
       "ModifierLoginCAS(2," + HL + ")"},
      {"CreerMaitreDeStage", [&] { return CreerMaitreDeStage(4, u"Petit", u"Eve"); }, "Creer(4,Petit,Eve,out)", Courant,
       3},
      {"ModifierCiviliteMaitreDeStage", [&] { return ModifierCiviliteMaitreDeStage(8, 6); }, "ModifierCivilite(8,6)"},
      {"ModifierEmailMaitreDeStage", [&] { return ModifierEmailMaitreDeStage(8, u"e@f.fr"); }, "ModifierEmail(8,e@f.fr)"},
      {"ModifierTelFixeMaitreDeStage", [&] { return ModifierTelFixeMaitreDeStage(8, u"0102"); }, "ModifierTelFixe(8,0102)"},
      {"ModifierIndicatifMaitreDeStage", [&] { return ModifierIndicatifMaitreDeStage(8, u"+33"); },
       "ModifierIndicatif(8,+33)"},
      {"ModifierTelPortMaitreDeStage", [&] { return ModifierTelPortMaitreDeStage(8, u"0607"); }, "ModifierTelPort(8,0607)"},
      {"ModifierNumeroFaxMaitreDeStage", [&] { return ModifierNumeroFaxMaitreDeStage(8, u"0109"); },
       "ModifierNumeroFax(8,0109)"},
      {"ModifierDestMailMaitreDeStage", [&] { return ModifierDestMailMaitreDeStage(8, true); }, "ModifierDestMail(8,1)"},
      {"ModifierDestinataireCourrierMaitreDeStage", [&] { return ModifierDestinataireCourrierMaitreDeStage(8, true); },
       "ModifierDestinataireCourrier(8,1)"},
      {"ModifierDestinataireBulletinMaitreDeStage", [&] { return ModifierDestinataireBulletinMaitreDeStage(8, false); },
       "ModifierDestinataireBulletin(8,0)"},
      {"ModifierSMSAutoriseMaitreDeStage", [&] { return ModifierSMSAutoriseMaitreDeStage(8, true); },
       "ModifierSMSAutorise(8,1)"},
      {"ModifierLoginMaitreDeStage", [&] { return ModifierLoginMaitreDeStage(8, Login); }, "ModifierLogin(8," + HL + ")"},
      {"ModifierLoginCASMaitreDeStage", [&] { return ModifierLoginCASMaitreDeStage(8, Login); },
       "ModifierLoginCAS(8," + HL + ")"},
      {"ModifierMotDePasseMaitreDeStage", [&] { return ModifierMotDePasseMaitreDeStage(8, Mot, false); },
       "ModifierMotDePasse(8," + HM + ",0)"},
      {"ModifierFonctionEntrepriseMaitreDeStage", [&] { return ModifierFonctionEntrepriseMaitreDeStage(8, 2); },
       "ModifierFonctionEntreprise(8,2)"},
      {"CreerProgressionParDefaut", [&] { return CreerProgressionParDefaut(); }, "CreerParDefaut()"},
      {"SupprimerRelationExamenScolaireMetaMatiere", [&] { return SupprimerRelationExamenScolaireMetaMatiere(12); },
       "Supprimer(12)"},
      {"CreerRelationStageMaitreDeStage", [&] { return CreerRelationStageMaitreDeStage(3, 8); }, "Creer(3,8,out)",
       Courant, 4},
      {"ModifierAppreciationRelationStageMaitreDeStage",
       [&] { return ModifierAppreciationRelationStageMaitreDeStage(13, u"Bien"); }, "ModifierAppreciation(13,Bien)"},
      {"ModifierOrdreHierarchiqueRelationStageMaitreDeStage",
       [&] { return ModifierOrdreHierarchiqueRelationStageMaitreDeStage(13, 2); }, "ModifierOrdreHierarchique(13,2)"},
      {"ModifierOrdreHierarchiqueRelationStageProfesseur",
       [&] { return ModifierOrdreHierarchiqueRelationStageProfesseur(14, 1); }, "ModifierOrdreHierarchique(14,1)"},
      {"ModifierAppreciationRelationStageProfesseur",
       [&] { return ModifierAppreciationRelationStageProfesseur(14, u"Assidu"); }, "ModifierAppreciation(14,Assidu)"},
      {"CreerSurModeleSousItem", [&] { return CreerSurModeleSousItem(SousItem, Cree); }, "CreerSurModele(·,out)", Rendu},
      {"ModifierSousItem", [&] { return ModifierSousItem(15, SousItem); }, "Modifier(15,·)"},
  };
  // Adding or losing a row has to be acknowledged here, so a case cannot drop out of the table
  // unnoticed.
  EXPECT_EQ(Cas.size(), 58u);
  for (const TCas& C : Cas) {
    for (const TModeAppelEssai Mode : {TModeAppelEssai::Normal, TModeAppelEssai::Leve, TModeAppelEssai::Erreur}) {
      // Names the case and the mode in each failure message; the checks below are all EXPECT, so
      // one failing case does not stop the others.
      SCOPED_TRACE(std::string(C.Nom) + " mode " + std::to_string(int(Mode)));
      // Without this, the comparison with a single expected call would also see the calls of
      // earlier runs.
      J.FAppels.clear();
      J.FMode = Mode;
      TGestionCourant_* Curseur = C.Table ? Tables[C.Table]->GetGestionCourant() : nullptr;
      // The number the recorder will hand back. For a creation made current it has to be a real
      // article, the second of the pair, for the cursor to move there; elsewhere 31 is only
      // compared, never looked up.
      J.FCree = C.Table ? (*Paires[C.Table])[1] : 31;
      // A successful run leaves the cursor on the second article, so it goes back to the first;
      // otherwise the next run could not tell a moved cursor from one left alone.
      if (Curseur) Curseur->Acceder((*Paires[C.Table])[0]);
      Cree = 77;
      // Normal always answers true and Leve always false. Under Erreur the genre decides:
      // CreerPersonnel, the Resultat case, answers false, while CreerCompetence, a Rendu, still
      // answers true.
      const bool Attendu = Mode == TModeAppelEssai::Normal || (Mode == TModeAppelEssai::Erreur && C.Genre != Resultat);
      EXPECT_EQ(C.Appel(), Attendu);
      // Compares the whole journal, so a second operation or a repeated call fails as surely as a
      // wrong argument. The call is expected there in the failing modes too.
      EXPECT_EQ(J.FAppels, std::vector<std::string>{C.Attendu});
      // Written under Leve and Erreur: kept by a call that went through, undone with a failed one.
      const bool Ecrit = Mode != TModeAppelEssai::Normal && Attendu;
      // The answer and the fate of the write go together: after an error result CreerCompetence
      // keeps the new name, whereas CreerPersonnel, which answers false, must have it undone, as
      // must any call under Leve.
      EXPECT_EQ(Civilites.Lire(Temoin).Nom, Ecrit ? u"Écrit" : u"Temoin");
      if (C.Genre == Rendu || C.Genre == Resultat) {
        // A failed call must set the number to 0, not leave it alone: Cree was 77 just before.
        EXPECT_EQ(Cree, Attendu ? 31u : 0u);
      }
      if (Curseur) {
        // Index 1 when the call answered true, 0 otherwise. These creations answer true even on an
        // error result, so the cursor moves under Erreur and stays put only under Leve.
        EXPECT_EQ(Curseur->NumeroArticleCourant(), (*Paires[C.Table])[Attendu ? 1 : 0]);
      }
      // The witness written by a successful call stays; set it back for the next.
      if (Civilites.Lire(Temoin).Nom != u"Temoin") {
        TypeCivilite T = Civilites.Lire(Temoin);
        T.Nom = u"Temoin";
        Civilites.Modifier(Temoin, T);
      }
    }
  }
}

// On the real titles' service: a new title made current; one the name index refuses answers
// false, nothing made, the cursor where it was.
TEST_F(AppelsGardesBaseCourante, TitreRefuseLaisseLeCurseur) {
  auto& Civilites = *FBase->Table<TXiCivilite>();
  // Taken before the creations, so the final count holds whatever titles the base starts with.
  const Cardinal Avant = Civilites.NombreArticles();
  ASSERT_TRUE(CreerCivilite(u"Maître"));
  // CreerCivilite answers only true or false; the cursor is how the test learns which article was
  // made.
  const Cardinal Maitre = Civilites.Courant().NumeroArticleCourant();
  EXPECT_EQ(Civilites.Lire(Maitre).Nom, u"Maître");
  // A second title takes the cursor away from the first. Were it still on Maître when that name is
  // refused, a cursor wrongly sent to the existing title would go unseen.
  ASSERT_TRUE(CreerCivilite(u"Docteur"));
  const Cardinal Docteur = Civilites.Courant().NumeroArticleCourant();
  EXPECT_NE(Docteur, Maitre);
  // The same name as the first title, refused by the index; the cursor must still be on Docteur.
  EXPECT_FALSE(CreerCivilite(u"Maître"));
  EXPECT_EQ(Civilites.Courant().NumeroArticleCourant(), Docteur);
  // Two titles accepted and the refused one leaving no article: the count grows by 2, not 3.
  EXPECT_EQ(Civilites.NombreArticles(), Avant + 2);
}

}  // namespace
}  // namespace test
}  // namespace qv
