// A person deleted while sent letters and SMS name him: the messages lose his number but keep his
// name, and nothing holds the person any more; number 0 touches nothing. A deleted student's
// communications go with the dossier elements that name them; a staff member's are let go.
#include "tests/support/school/services/people/AideServicesEleves.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

#include <gtest/gtest.h>

#include "school/services/communication/ServiceLettreEnvoyee.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/people/ServiceEleve.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ServiceDeListe.h"

namespace qv {
namespace {

// Checks what remains of messages and communications once the person they name is deleted. The
// fixture adds the sent letter service to the list of services and offers helpers that write
// straight into the tables: one pair of numbers stands for a letter and an SMS to the same person,
// and the same pair is read back later to see the number gone and the name kept. A student is
// deleted through his service, which does the clearing itself; for a teacher or staff member the
// tests call the clearing operations first, then delete the record in its table.
class MessagesPersonnesSupprimees : public test::ServicesEleves {
 protected:
  MessagesPersonnesSupprimees() {
    Creer<TServiceLettreEnvoyee>(Liste(), static_cast<TBaseXi*>(FBase.get()));
  }
  Cardinal Communication(Cardinal AEleve, Cardinal APersonnel = 0) {
    TypeCommunication C{};
    C.NumeroEleve = AEleve;
    C.NumeroPersonnel = APersonnel;
    C.Date = 45000;
    return Table<TXiCommunication>().Creer(C);
  }
  // A letter to the person about himself, and an SMS to him about nobody.
  std::pair<Cardinal, Cardinal> Messages(TypeGenreIndividuMessage AGenre, Cardinal ANumero) {
    TypeLettreEnvoyeeCP L{};
    L._GenreDestinataire = L._GenreCible = AGenre;
    // Recipient and target get the same genre and number, so one letter shows that both references
    // are cleared.
    L.NumeroDestinataire = L.NumeroCible = ANumero;
    L.NomDestinataire = L.NomCible = u"MARTIN Paul";
    TypeSMSEnvoyeCP S{};
    // The identifier joins number and genre because a teacher and a staff member, kept in two
    // tables, may have the same number: number 12 under a genre of value 3 gives S12-3.
    S.VTSMID = u"S" + IntToStr(Integer(ANumero)) + u"-" + IntToStr(Integer(AGenre));
    S._GenreDestinataire = AGenre;
    S.NumeroDestinataire = ANumero;
    S.NomDestinataire = u"MARTIN Paul";
    return {Table<TXiLettreEnvoyee>().Creer(L), Table<TXiSMSEnvoye>().Creer(S)};
  }
  void VerifierEffaces(std::pair<Cardinal, Cardinal> AMessages) {
    const TypeLettreEnvoyeeCP L = Table<TXiLettreEnvoyee>().Lire(AMessages.first);
    EXPECT_EQ(L.NumeroDestinataire, 0u);
    EXPECT_EQ(L.NumeroCible, 0u);
    EXPECT_EQ(L.NomDestinataire, u"MARTIN Paul");
    EXPECT_EQ(L.NomCible, u"MARTIN Paul");
    const TypeSMSEnvoyeCP S = Table<TXiSMSEnvoye>().Lire(AMessages.second);
    EXPECT_EQ(S.NumeroDestinataire, 0u);
    EXPECT_EQ(S.NomDestinataire, u"MARTIN Paul");
  }
};

TEST_F(MessagesPersonnesSupprimees, UnEleveSupprimeLaisseSonNomSurSesMessages) {
  const Cardinal N = Eleve(u"Martin");
  // The ident is read before the deletion, while N still leads to it; afterwards it must resolve
  // to number 0, meaning no student.
  const Cardinal IdentEleve = test::TableEleves(*FBase)->IdentDeNumero(N);
  const auto Envois = Messages(GIM_Eleve, N);
  ServiceDesEleves()->Supprimer(N, true, false);
  EXPECT_EQ(test::TableEleves(*FBase)->NumeroDeIdent(IdentEleve), 0u);
  VerifierEffaces(Envois);
}

TEST_F(MessagesPersonnesSupprimees, UnProfesseurOuUnPersonnelEstLibereDeSesMessages) {
  TypeProfesseur P{};
  P.Ident = 700;
  const Cardinal Professeur = Table<TXiProfesseur>().CreerArticleSansControle(P);
  TypePersonnel M{};
  M.Ident = 701;
  const Cardinal Personnel = Table<TXiPersonnel>().CreerArticleSansControle(M);
  const TRef<IServiceLettreEnvoyee> Lettres = ServiceDeListe<IServiceLettreEnvoyee>(Liste());
  const TRef<IServiceSMSEnvoye> SMS = ServiceDeListe<IServiceSMSEnvoye>(Liste());
  const std::pair<TypeGenreIndividuMessage, Cardinal> Cas[] = {{GIM_Professeur, Professeur}, {GIM_Personnel, Personnel}};
  for (const auto& [Genre, Numero] : Cas) {
    SCOPED_TRACE(int(Genre));
    const auto Envois = Messages(Genre, Numero);
    // Another kind, or number 0, leaves them.
    Lettres->GererSuppressionCibleOuDestinataire(GIM_Responsable, Numero);
    Lettres->GererSuppressionCibleOuDestinataire(Genre, 0);
    // Both calls above must leave the letter as it was: the first has the right number with a
    // wrong genre, the second the right genre with number 0.
    EXPECT_EQ(Table<TXiLettreEnvoyee>().Lire(Envois.first).NumeroCible, Numero);
    Lettres->GererSuppressionCibleOuDestinataire(Genre, Numero);
    SMS->GererSuppressionCibleOuDestinataire(Genre, Numero);
    VerifierEffaces(Envois);
  }
  // These deletions come after the loop, when the messages of both persons have been cleared; one
  // refused because of a remaining reference would throw and fail the test.
  Table<TXiProfesseur>().Supprimer(Professeur);
  Table<TXiPersonnel>().Supprimer(Personnel);
}

// The element that names the communication goes with it; the dossier, another student's, stays.
TEST_F(MessagesPersonnesSupprimees, UnEleveSupprimeEmporteSesCommunications) {
  const Cardinal N = Eleve(u"Martin"), Autre = Eleve(u"Durand");
  const Cardinal C = Communication(N);
  TypeObjetDossier O{};
  O.Libelle = u"Suivi";
  TypeDossier D{};
  // The dossier belongs to the other student, so its survival shows that the deletion of N takes
  // the element out without spreading to the dossier around it.
  D.NumeroEleve = Autre;
  D.NumeroObjetDossier = Table<TXiObjetDossier>().Creer(O);
  const Cardinal Dossier = Table<TXiDossier>().Creer(D);
  TypeElementDossier E{};
  E.NumeroDossier = Dossier;
  E.GenreElement = GE_Communication;
  E.NumeroElement = C;
  Table<TXiElementDossier>().Creer(E);
  ServiceDesEleves()->Supprimer(N, true, false);
  EXPECT_EQ(Table<TXiCommunication>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiElementDossier>().NombreArticles(), 0);
  EXPECT_TRUE(Table<TXiDossier>().ArticleExiste(Dossier));
}

TEST_F(MessagesPersonnesSupprimees, UnPersonnelEstLibereDeSesCommunications) {
  TypePersonnel M{};
  M.Ident = 701;
  const Cardinal Personnel = Table<TXiPersonnel>().CreerArticleSansControle(M);
  const Cardinal C = Communication(Eleve(u"Martin"), Personnel);
  // The table refuses the deletion while the communication names this staff member; the same call
  // passes at the end, once the reference is 0.
  EXPECT_ANY_THROW(Table<TXiPersonnel>().Supprimer(Personnel));
  const TRef<IServiceCommunication> Communications = ServiceDeListe<IServiceCommunication>(Liste());
  // 999 is the number of no staff member created here and is refused, whereas 0 is accepted and
  // means nobody.
  EXPECT_ANY_THROW(Communications->ModifierPersonnel(C, 999));
  Communications->ModifierPersonnel(C, 0);
  EXPECT_EQ(Table<TXiCommunication>().Lire(C).NumeroPersonnel, 0u);
  EXPECT_NO_THROW(Table<TXiPersonnel>().Supprimer(Personnel));
}

}  // namespace
}  // namespace qv
