// Guardians of older bases without a national (Sconet) identifier: the older layouts store 0 for
// none, the guardians' table 0xFFFFFFFF (the only IdPrv its unique index lets several guardians
// share); each such guardian is kept, one with an identifier keeps it.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "tests/support/school/services/core/AideBasesAnciennes.h"
#include "tests/support/school/stored/people/AideBaseAvant11.h"
#include "tests/support/school/stored/people/AideBaseMonoFichierAncienne.h"
#include "tests/support/school/stored/people/AideEnregistrementsAvant11.h"
#include "tests/support/school/stored/people/AideParametresAnciensDor.h"
#include "tests/support/store/AideStore.h"
#include "core/base/Unicode.h"
#include "school/stored/people/NetTableDor_Responsable.h"
#include "school/stored/core/NetFormattersVelTrac.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {
namespace test {
namespace {

class ResponsablesBasesAnciennes : public EssaiBasesAnciennes {
 protected:
  // The guardians read, IdPrv by first names.
  static std::map<String, Cardinal> IdPrvParPrenoms(TBaseAncienneEssai& ABase) {
    std::map<String, Cardinal> R;
    auto& Responsables = *ABase.Xi->Table<TXiResponsable>();
    for (const Cardinal N : Responsables.ListeNumeros()) R[Responsables.Lire(N).Prenoms] = Responsables.Lire(N).IdPrv;
    return R;
  }

  const std::map<String, Cardinal> FAttendus = {
      {u"Paul", cIdPrvResponsableAucun}, {u"Anne", cIdPrvResponsableAucun}, {u"Marc", 777}};
};

// Below 11: guardian groups of one file per table, each slot a guardian.
TEST_F(ResponsablesBasesAnciennes, SansIdentifiantNationalAvant11ChacunEstGarde) {
  TOctetsBloc Groupes;
  GroupeResponsablesAvant11(Groupes, 1, {u"Roux", u"Paul", u"1 rue Neuve", u"Lyon", "proux", 0},
                            {u"Roux", u"Anne", u"1 rue Neuve", u"Lyon", "aroux", 0});
  GroupeResponsablesAvant11(Groupes, 2, {u"Blanc", u"Marc", u"2 rue Neuve", u"Lyon", "mblanc", 777}, {});
  TParametresFixesEssai P;
  P.Version = {10, 0, 5, 0};
  P.Proprietaire = 0;
  {
    TBaseAncienneEssai Ecriture;
    EcrireBaseAvant11(*Ecriture.Net, FNom, P, {{u".REP", Groupes.Octets()}});
  }
  TBaseAncienneEssai Base;
  ASSERT_EQ(StringVersUtf8(Base.Ouvrir(FNom)), "");
  EXPECT_EQ(IdPrvParPrenoms(Base), FAttendus);
}

// From 11 to below 12: one record a guardian, in a single base file.
TEST_F(ResponsablesBasesAnciennes, SansIdentifiantNationalEn11ChacunEstGarde) {
  {
    TBaseAncienneEssai Ecriture;
    TEcrivainBaseMonoFichierAncienne E(*Ecriture.Net, PQV_VELTRAC, {11, 5, 0, 0});
    Cardinal Ident = 60;
    for (const auto& [Prenoms, Sconet] : {std::pair{u"Paul", 0u}, std::pair{u"Anne", 0u}, std::pair{u"Marc", 777u}}) {
      TypeNetResponsableVLTAvant12_0_0 R{};
      R.Ident = ++Ident;
      R.Nom.Affecter(u"Roux");
      R.Prenoms.Affecter(Prenoms);
      R.Login.SetValeur(String(u"r") + Prenoms);
      R.LoginENT.SetValeur(u"");
      R.LoginCAS.SetValeur(u"");
      R.IdentSconet = Sconet;
      E.Ajouter<TNetResponsableVLTAvant12_0_0>(u"RESPONSABLE", R);
    }
    E.SeulesDonneesRemplies().Ecrire(FNom, CSignatureVLTMonoFichier, OctetsParametresAnciens(TParametresAnciensEssai{}),
                                     "{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
  }
  TBaseAncienneEssai Base;
  ASSERT_EQ(StringVersUtf8(Base.Ouvrir(FNom)), "");
  EXPECT_EQ(IdPrvParPrenoms(Base), FAttendus);
}

}  // namespace
}  // namespace test
}  // namespace qv
