// The scan result's content: the result's own, then server, file name, nature, code, virus name
// and reply, read back whole.
#include <gtest/gtest.h>

#include "app/ResultatSse.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/BinaryFormatter.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace {

TEST(ResultatSse, ContenuDansLOrdreEtRelu) {
  InitialiserCore();
  auto R = CreerPossede<TResultatSse>(false);
  R->SetServeur(u"sse (10.0.0.7)");
  R->SetNomFichier(u"lettre é.pdf");
  R->SetNature(sseEchecReception);
  R->SetCode(110);
  R->SetNomVirus(u"W32");
  R->SetReponse(u"ICAP/1.0 500 x");
  auto F = essai::Ecrivain();
  R->Serialiser(F.get(), nullptr);

  // What the result's own content writes, then the fields in order.
  auto Base = CreerPossede<TResultat>(false);
  auto Attendu = essai::Ecrivain();
  Base->Serialiser(Attendu.get(), nullptr);
  Attendu->EcrireChaine(u"sse (10.0.0.7)");
  Attendu->EcrireChaine(u"lettre é.pdf");
  Attendu->EcrireByte(static_cast<Byte>(sseEchecReception));
  Attendu->EcrireInteger(110);
  Attendu->EcrireChaine(u"W32");
  Attendu->EcrireChaine(u"ICAP/1.0 500 x");
  EXPECT_OCTETS(essai::Ecrits(*Attendu), essai::Ecrits(*F));

  auto Lu = CreerPossede<TResultatSse>(false);
  auto L = essai::Lecteur(essai::Ecrits(*F));
  Lu->Deserialiser(L.get(), nullptr);
  EXPECT_EQ(Lu->GetMessage(), R->GetMessage());
  EXPECT_EQ(Lu->GetMessage(),
            u"Le serveur Symantec Scan Engine sse (10.0.0.7) n'a pas répondu ou la réponse est incomplète (110).");
  EXPECT_EQ(Lu->GetNomFichier(), u"lettre é.pdf");
  EXPECT_EQ(Lu->GetNomVirus(), u"W32");
  EXPECT_EQ(Lu->GetReponse(), u"ICAP/1.0 500 x");
  EXPECT_TRUE(Lu->EstAnnulation());

  // A nature outside the type reads as an answer not understood, never as an infection.
  TBytes Octets = essai::Ecrits(*F);
  auto BaseSeule = essai::Ecrivain();
  Base->Serialiser(BaseSeule.get(), nullptr);
  const size_t PositionNature = essai::Ecrits(*BaseSeule).size() + 4 + 14 + 4 + 13;
  ASSERT_EQ(Octets[PositionNature], static_cast<Byte>(sseEchecReception));
  Octets[PositionNature] = 200;
  auto Hors = CreerPossede<TResultatSse>(false);
  auto L2 = essai::Lecteur(Octets);
  Hors->Deserialiser(L2.get(), nullptr);
  EXPECT_EQ(Hors->GetNature(), sseEchecAnalyseReponse);
}

}  // namespace
}  // namespace qv
