// The guardians' service reached over the network by its wire indexes on the served base's
// list: a guardian created and another's password changed by the administrator, the other
// logged-in client hearing of it; the same creation as a "SIMULATION" changes neither the base
// nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using ResponsableReseau = essai::EcoleServieParIndiceTest;

// The password change needs a guardian who exists before the calls, so one is created locally. The
// creation and its dry run then differ by the name alone.
TEST_F(ResponsableReseau, CreationEtMotDePasseParIndiceLAutreEstPrevenu) {
  const Cardinal Existant = Preparer([&] {
    Cardinal N = 0;
    GetServiceResponsable(Liste())->Creer(u"Leroy", u"Anne", u"4 rue Basse", 0, N);
    return N;
  });
  // The password travels as the hexadecimal text of its encrypted form, not as plain text. The
  // last check decodes the stored value and compares it with the text set here.
  TypeMotDePasseCrypte MotDePasse;
  MotDePasse.SetValeur(u"NOUVEAU7");
  // The annexes have no default here, so each request says whether it is real, with empty annexes,
  // or a dry run.
  const auto Requete = [&](const char* AOperation, const std::vector<essai::TValeur>& AValeurs, const TBytes& AAnnexes) {
    const std::pair<Integer, TBytes> Appel = essai::EntreeOperation(*Liste(), IServiceResponsable::IID, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), IServiceResponsable::IID,
                                                           Appel.first, Appel.second, AAnnexes);
  };
  const auto Creation = [&](const String& ANom, const TBytes& AAnnexes) {
    return Requete("Creer", {V("ANom", ANom), V("APrenoms", String(u"Paul")), V("AAdresse1", String(u"9 rue Haute"))},
                   AAnnexes);
  };
  TXiResponsable& Responsables = *Xi().Table<TXiResponsable>();
  // Counted after the preparation, so Existant is already included and the real creation must
  // bring exactly one more.
  const Cardinal Avant = Responsables.NombreArticles();
  TEssai Resultat;
  // The real calls are the creation of Moreau and the password change, in that order. The commas
  // inside the braces do not split the macro's argument because the call's own parentheses enclose
  // them.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Creation(u"Moreau", {}),
       Requete("ModifierMotDePasse",
               {V("ANumeroResponsable", Existant), V("AMotDePasse", MotDePasse.EnHexa()), V("AMasquerMotDePasse", Boolean(false))},
               {})},
      Creation(u"Moreau bis", {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'}), Resultat));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  // A kept dry run would give Avant + 2. The count is asserted because the next line takes the
  // last number of the list to be Moreau's.
  ASSERT_EQ(Responsables.NombreArticles(), Avant + 1);
  const TypeResponsable Cree = Responsables.Lire(Responsables.ListeNumeros().back());
  EXPECT_EQ(Cree.Nom, u"Moreau");
  // The request named no login, yet the created guardian must hold two login records, one in each
  // field.
  EXPECT_NE(Cree.NumeroAuthentifiant, 0u);
  EXPECT_NE(Cree.NumeroAuthentifiantENT, 0u);
  const TXiAuthentifiant& Logins = *Xi().Table<TXiAuthentifiant>();
  // The password is kept in the login table and not in the guardian's row, so it is reached
  // through the guardian's NumeroAuthentifiant.
  EXPECT_EQ(Logins.Lire(Responsables.Lire(Existant).NumeroAuthentifiant).MotDePasse.GetValeur(), u"NOUVEAU7");
}

}  // namespace
}  // namespace qv
