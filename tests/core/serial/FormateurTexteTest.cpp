#include "core/serial/FormateurTexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/base/Exception.h"

namespace qv {
namespace {

std::string Contenu(const TMemoryStream& AFlux) { return std::string(AFlux.Octets().begin(), AFlux.Octets().end()); }

// A memory stream that takes at most a given number of bytes in all, and says when it is freed.
class TFluxBorne : public TMemoryStream {
 public:
  TFluxBorne(Int64 ACapacite, bool* ALibere) : FCapacite(ACapacite), FLibere(ALibere) {}
  ~TFluxBorne() override {
    if (FLibere) *FLibere = true;
  }
  Int64 Write(const void* ATampon, Int64 ANombre) override {
    const Int64 N = std::min(ANombre, FCapacite - GetSize());
    return N > 0 ? TMemoryStream::Write(ATampon, N) : 0;
  }

 private:
  Int64 FCapacite;
  bool* FLibere;
};

TEST(FormateurTexte, LignesIndenteesEnteteAuDebutSeulement) {
  TMemoryStream Flux;
  TFormateurTexte F(TEncoding::UTF8(), u"  ", u"<entête>", true, &Flux, false);
  F.EcrireLigne(u"un");
  F.SetNiveauIndentation(2);
  F.EcrireLigne(u"deux é");
  F.SetNiveauIndentation(0);
  F.EcrireLigne(u"");
  EXPECT_EQ(Contenu(Flux), "<entête>un\r\n    deux é\r\n\r\n");
  // Back at position 0 (the stream emptied), the header comes again.
  Flux.SetSize(0);
  F.EcrireLigne(u"trois");
  EXPECT_EQ(Contenu(Flux), "<entête>trois\r\n");
  // Written at the current position, not at the end.
  Flux.SetPosition(9);  // after the header (ê takes two bytes)
  F.EcrireLigne(u"TROIS");
  EXPECT_EQ(Contenu(Flux), "<entête>TROIS\r\n");
}

TEST(FormateurTexte, EncodageDuFormateurSansMarque) {
  TMemoryStream Flux;
  TFormateurTexte F(TEncoding::Unicode(), u"\t", u"", true, &Flux, false);
  F.SetNiveauIndentation(1);
  F.EcrireLigne(u"é");
  EXPECT_EQ(Contenu(Flux), std::string("\t\0\xE9\0\r\0\n\0", 8));
}

TEST(FormateurTexte, EcritureCourteLeveSelonLeDrapeauEtFluxPossedeLibere) {
  bool Libere = false;
  {
    TFormateurTexte F(TEncoding::UTF8(), u"  ", u"", true, new TFluxBorne(6, &Libere), true);
    F.EcrireLigne(u"abc");
    EXPECT_THROW(F.EcrireLigne(u"def"), EWriteError);
    EXPECT_EQ(Contenu(static_cast<TMemoryStream&>(*F.GetFlux())), "abc\r\nd");
  }
  EXPECT_TRUE(Libere);

  bool LibereNonPossede = false;
  TFluxBorne Borne(2, &LibereNonPossede);
  {
    TFormateurTexte F(TEncoding::UTF8(), u"  ", u"", false, &Borne, false);
    EXPECT_NO_THROW(F.EcrireLigne(u"abc"));
  }
  EXPECT_FALSE(LibereNonPossede);
  EXPECT_EQ(Contenu(Borne), "ab");
}

}  // namespace
}  // namespace qv
