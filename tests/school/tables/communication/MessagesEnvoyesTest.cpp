// The sent letters and SMS as tables: the persons found by their number and kind, the references
// all optional but checked (a person by the table of its kind), a template in use kept, the
// gateway's identifier unique (the empty one included), and the kinds read from their low byte.
#include <gtest/gtest.h>

#include "tests/support/school/tables/core/AideTableEleves.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {
namespace {

class MessagesEnvoyes : public testing::Test {
 protected:
  void SetUp() override {
    TypeResponsable R{};
    R.Ident = 2;
    FResponsable = FBase->Table<TXiResponsable>()->CreerArticleSansControle(R);
    FEleve = test::CreerEleveSansControle(*FBase, 3);
  }
  Cardinal Lettre(Integer AGenreDestinataire, Cardinal ADestinataire, Integer AGenreCible, Cardinal ACible,
                  Cardinal ALettreType = 0) {
    TypeLettreEnvoyeeCP L{};
    L._GenreDestinataire = AGenreDestinataire;
    L.NumeroDestinataire = ADestinataire;
    L._GenreCible = AGenreCible;
    L.NumeroCible = ACible;
    L.NumeroLettreType = ALettreType;
    return FLettres.Creer(L);
  }
  Cardinal SMS(const String& AVTSMID, Cardinal ADestinataire) {
    TypeSMSEnvoyeCP S{};
    S.VTSMID = AVTSMID;
    S._GenreDestinataire = GIM_Responsable;
    S.NumeroDestinataire = ADestinataire;
    S.DateEnvoi = 45000;
    return FSMS.Creer(S);
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiLettreEnvoyee& FLettres = *FBase->Table<TXiLettreEnvoyee>();
  TXiSMSEnvoye& FSMS = *FBase->Table<TXiSMSEnvoye>();
  Cardinal FResponsable = 0, FEleve = 0;
};

TEST_F(MessagesEnvoyes, LesPersonnesSontTrouveesParNumeroEtGenre) {
  const Cardinal L = Lettre(GIM_Responsable, FResponsable, GIM_Eleve, FEleve);
  EXPECT_EQ(FLettres.GetListeNumerosParDestinataire(FResponsable, GIM_Responsable), TCardinalDynArray{L});
  EXPECT_TRUE(FLettres.GetListeNumerosParDestinataire(FResponsable, GIM_Eleve).empty());
  EXPECT_EQ(FLettres.GetListeNumerosParCible(FEleve, GIM_Eleve), TCardinalDynArray{L});
  EXPECT_THROW(FLettres.GetListeNumerosParCible(FEleve, static_cast<TypeGenreIndividuMessage>(12)), ERangeError);
  const Cardinal S = SMS(u"A1", FResponsable);
  EXPECT_EQ(FSMS.GetListeNumerosParDestinataire(FResponsable, GIM_Responsable), TCardinalDynArray{S});
  EXPECT_TRUE(FSMS.GetListeNumerosParCible(FResponsable, GIM_Responsable).empty());

  // The kinds are read from their low byte, unchecked.
  TypeLettreEnvoyeeCP Lu = FLettres.Lire(L);
  Lu._GenreDestinataire = 0x100 + GIM_Personnel;
  EXPECT_EQ(TXiLettreEnvoyee::GetGenreDestinataire(Lu), GIM_Personnel);
  EXPECT_EQ(TXiLettreEnvoyee::GetGenreCible(Lu), GIM_Eleve);
  EXPECT_EQ(TXiSMSEnvoye::GetGenreDestinataire(FSMS.Lire(S)), GIM_Responsable);
}

TEST_F(MessagesEnvoyes, LesReferencesSontFacultativesMaisVerifiees) {
  EXPECT_NE(Lettre(0, 0, 0, 0), 0u);  // no person, template, header nor document
  EXPECT_ANY_THROW(Lettre(GIM_Responsable, 99, GIM_Eleve, 0));
  EXPECT_ANY_THROW(Lettre(GIM_Responsable, 0, GIM_Eleve, FResponsable + FEleve + 99));
  // A student's number given as a guardian's: the guardians' table has no such article.
  EXPECT_ANY_THROW(Lettre(GIM_Responsable, FEleve + 50, GIM_Eleve, FEleve));
  // A kind the base does not map has no table: not checked.
  EXPECT_NE(Lettre(9, 99, GIM_Eleve, FEleve), 0u);

  TypeLettreTypeCP Modele{};
  Modele.Ident = 40;
  const Cardinal Type = FBase->Table<TXiLettreType>()->CreerArticleSansControle(Modele);
  const Cardinal L = Lettre(GIM_Responsable, FResponsable, GIM_Eleve, FEleve, Type);
  EXPECT_EQ(FLettres.GetListeNumerosParLettreType(Type), TCardinalDynArray{L});
  EXPECT_ANY_THROW(FBase->Table<TXiLettreType>()->Supprimer(Type));
  TypeLettreEnvoyeeCP Lu = FLettres.Lire(L);
  Lu.NumeroLettreType = 0;
  FLettres.Modifier(L, Lu);
  FBase->Table<TXiLettreType>()->Supprimer(Type);
  EXPECT_FALSE(FBase->Table<TXiLettreType>()->LireArticle(Type, Modele));

  // A person named by a message stays until the message lets it go.
  EXPECT_ANY_THROW(FBase->Table<TXiResponsable>()->Supprimer(FResponsable));
}

TEST_F(MessagesEnvoyes, LIdentifiantDePasserelleEstUnique) {
  EXPECT_NE(SMS(u"A1", FResponsable), SMS(u"A2", FResponsable));  // same recipient and date
  EXPECT_ANY_THROW(SMS(u"A1", 0));
  SMS(u"", 0);
  EXPECT_ANY_THROW(SMS(u"", 0));
  EXPECT_EQ(FSMS.ListeNumerosParIdent().size(), 3u);
}

}  // namespace
}  // namespace qv
