// Older base files cut short at every byte: a single base file of 11.5 ("KRT" and "IET" among its
// parameters), the timetabling product's single files of 15.2 and 18.0, a base of this product
// below 11 (one file per table, its main file the fixed parameter layout, with or without the
// later headers) and an older teacher edition's file of marks. The head of a single file (file
// header, base header, parameters) is read in memory by the file's own formatter, as the opening
// reads it, at every byte (the fixed layout's and the teacher edition's parameters are cut so by
// their own tests); every byte from there to the end goes through the opening itself, on one
// scratch file rewritten for each cut: each cut is refused with a message naming the file,
// nothing stays loaded, the file is left as it was. The whole run takes about a minute under
// the sanitizers: the fixtures hold the fewest records that reach each kind's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "tests/support/school/services/core/AideBasesAnciennes.h"
#include "tests/support/school/stored/people/AideBaseAvant11.h"
#include "tests/support/school/stored/people/AideBaseMonoFichierAncienne.h"
#include "tests/support/school/stored/people/AideParametresAnciensDor.h"
#include "tests/support/store/AideStore.h"
#include "tests/support/store/OctetsBloc.h"
#include "core/base/AuFinal.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVPath.h"
#include "school/stored/core/NetFormattersVelTrac.h"
#include "school/stored/lists/NetTableDor_Niveau.h"
#include "school/stored/people/NetTableDor_Professeur.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "store/NetFichier.h"
#include "store/NetFormatter.h"

namespace qv {
namespace test {
namespace {

const std::string cIdentifiantBaseCoupee = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";

// The bytes before the first datum section of a single base file: its two headers and the
// "PARAM" section (its name a counted string, then its size and content).
size_t FinEnteteMonoFichier(const TBytes& AParametres) { return 276 + 44 + 4 + 5 + 4 + AParametres.size(); }

class BasesAnciennesCoupures : public EssaiBasesAnciennes {
 protected:
  // The complete file opens; then, the base unloaded, the file's first AFin bytes, cut at every
  // byte, are read in memory by the formatter the opening picks for it: each cut raises one of
  // the store's reading errors, naming the file or its parameters. What a read made in the
  // tables (the establishment of the older identity) is emptied before the next one, as an
  // opening empties them; the complete head is read whole at the end.
  void VerifierEnteteCoupee(TBaseAncienneEssai& ABase, const TBytes& AComplet, size_t AFin) {
    EcrireOctetsFichier(FNom, AComplet);
    ASSERT_EQ(StringVersUtf8(ABase.Ouvrir(FNom)), "");
    TNetFichier* Fichier = ABase.Net->GetFichier(0);
    const TNetFormatterClass Classe = ABase.Net->GetListeFormatters()->ClassePourFichier(Fichier);
    ASSERT_TRUE(Classe);
    const TypeProduitQuorvale Produit = ABase.Net->GetProduitOrigine();
    const TypeVersion Version = ABase.Net->GetVersionOrigine();
    EcrireOctetsFichier(FNom, {});
    ASSERT_NE(StringVersUtf8(ABase.Ouvrir(FNom)), "");
    // The state an opening reads the file in: the product and version the detection found.
    ABase.Net->SetProduitOrigine(Produit);
    ABase.Net->SetVersion(Version, true);
    const auto Lire = [&](size_t ATaille) {
      TMemoryStream Flux;
      Flux.Write(AComplet.data(), static_cast<Int64>(ATaille));
      Flux.SetPosition(0);
      auto Formatter = Classe->Creer(Fichier, &Flux);
      TAuFinal Vidage([&] {
        for (Integer I = 0; I < ABase.Xi->NombreTables(); ++I)
          if (ABase.Xi->GetTableParIndice(I)->NombreArticles() != 0) ABase.Xi->GetTableParIndice(I)->Vider();
      });
      TRef<IErreur> Erreur;
      Formatter->LireEntete(Erreur);
    };
    for (size_t Taille = 0; Taille < AFin; ++Taille) {
      try {
        Lire(Taille);
        ADD_FAILURE() << "head read whole when cut at " << Taille;
      } catch (EExceptionNet& E) {
        const String Message = E.Message() + (E.GetErreur() ? MessagesErreur(E.GetErreur().get()) : String());
        EXPECT_TRUE(Message.find(FNom) != String::npos || Message.find(u"paramètres") != String::npos ||
                    Message.find(u"le fichier est altéré") != String::npos)
            << "cut at " << Taille << ": " << StringVersUtf8(Message);
      } catch (const Exception& E) {
        ADD_FAILURE() << "cut at " << Taille << " raised outside the store's reading errors: " << StringVersUtf8(E.Message());
      }
    }
    EXPECT_NO_THROW(Lire(AComplet.size()));
  }

  // The file cut to each size from ADebut to the end, and to each of AAutres, opened: refused
  // with a message naming the file, nothing loaded (no table holds an article), the file as it
  // was. AEdition: a teacher edition's base opens it.
  void VerifierOuvertureCoupee(const TBytes& AComplet, size_t ADebut, std::vector<size_t> AAutres,
                               bool AEdition = false) {
    TBaseAncienneEssai Base(AEdition);
    for (size_t Taille = ADebut; Taille < AComplet.size(); ++Taille) AAutres.push_back(Taille);
    for (const size_t Taille : AAutres) {
      const TBytes Coupe(AComplet.begin(), AComplet.begin() + static_cast<std::ptrdiff_t>(Taille));
      EcrireOctetsFichier(FNom, Coupe);
      const String Message = Base.Ouvrir(FNom);
      // A file too short to be recognised is refused by the detection's own message, an older
      // teacher edition's file by its own.
      ASSERT_TRUE(Message.find(FNom) != String::npos || Message == u"Fichier invalide | Fichier invalide" ||
                  Message.find(u"le fichier est altéré") != String::npos)
          << "cut at " << Taille << ": " << StringVersUtf8(Message);
      ASSERT_FALSE(Base.Net->EstChargee()) << Taille;
      for (Integer I = 0; I < Base.Xi->NombreTables(); ++I) {
        const auto* Table = Base.Xi->GetTableParIndice(I);
        ASSERT_EQ(Table->NombreArticles(), 0u) << StringVersUtf8(Table->ClasseObjet().NomClasse()) << ", cut at " << Taille;
      }
      ASSERT_EQ(LireOctetsFichier(FNom), Coupe) << Taille;
    }
    // The same base opens the whole file after them: what the refused openings left does not
    // make an opening fail by itself.
    EcrireOctetsFichier(FNom, AComplet);
    EXPECT_EQ(StringVersUtf8(Base.Ouvrir(FNom)), "");
  }

};

// A single base file of 11.5: its parameters in the order of 11 ("KRT" with its grid group, "IET"
// making an establishment through the services), a level.
TEST_F(BasesAnciennesCoupures, UneBase11CoupeeAChaqueOctetEstRefusee) {
  const TBytes Parametres = OctetsParametresAnciens(TParametresAnciensEssai{});
  TBytes Complet;
  {
    TBaseAncienneEssai Ecriture;
    TEcrivainBaseMonoFichierAncienne E(*Ecriture.Net, PQV_VELTRAC, {11, 5, 0, 0});
    TypeNetNiveauVLTAvant12_0_0 N{};
    N.Ident = 31;
    N.Libelle.Affecter(u"6e");
    N.Modifiable = true;
    E.Ajouter<TNetNiveauVLTAvant12_0_0>(u"NIVEAU", N);
    Complet = E.SeulesDonneesRemplies().Octets(CSignatureVLTMonoFichier, Parametres, cIdentifiantBaseCoupee);
  }
  const size_t Fin = FinEnteteMonoFichier(Parametres);
  {
    TBaseAncienneEssai Base;
    VerifierEnteteCoupee(Base, Complet, Fin);
  }
  VerifierOuvertureCoupee(Complet, Fin, {0, 1, 275, 276, 319, 320, Fin / 2, Fin - 1});
}

// Single base files of the timetabling product at 15.2 (records field by field, no canaries) and
// 18.0 (canaries): their parameters in the order of 12 to 19, a level.
TEST_F(BasesAnciennesCoupures, UneBaseKRTCoupeeAChaqueOctetEstRefusee) {
  for (const std::array<Byte, 4> Version : {std::array<Byte, 4>{15, 2, 0, 0}, std::array<Byte, 4>{18, 0, 0, 0}}) {
    SCOPED_TRACE(int(Version[0]));
    TParametresAnciensEssai P;
    P.Produit = PQV_KRT;
    P.Version = Version;
    const TBytes Parametres = OctetsParametresAnciens(P);
    TBytes Complet;
    {
      TBaseAncienneEssai Ecriture;
      TEcrivainBaseMonoFichierAncienne E(*Ecriture.Net, PQV_KRT, {Version.begin(), Version.end()});
      if (Version[0] < 16) {
        TypeNetNiveauKRTAvant1600 N{};
        N.Ident = 31;
        N.Libelle.Affecter(u"6e");
        E.Ajouter<TNetNiveauKRTAvant1600>(u"NIVEAU", N);
      } else {
        TypeNetNiveauDorvanAvant21_0_0 N{};
        N.Ident = 31;
        N.Libelle = u"6e";
        E.Ajouter<TNetNiveauDorvanAvant21_0_0>(u"NIVEAU", N);
      }
      Complet = E.SeulesDonneesRemplies().Octets(CSignatureKRTMonoFichierEssai, Parametres, cIdentifiantBaseCoupee);
    }
    const size_t Fin = FinEnteteMonoFichier(Parametres);
    {
      TBaseAncienneEssai Base;
      VerifierEnteteCoupee(Base, Complet, Fin);
    }
    VerifierOuvertureCoupee(Complet, Fin, {0, 276, 320, Fin / 2, Fin - 1});
  }
}

// A base of this product below 11 kept one file per table, in the oldest layout (10.0.5, no
// headers) and the later one (10.5, every file beginning with the 316-byte header): its main
// file, the fixed parameter layout (cut at every byte in memory by the parameters' own tests,
// ParametresFixesDorTest.cpp), cut short is refused before its trailing record (a trailing
// record cut short is not read: older files end without it); a per-table file cut short is read
// with its whole records only.
TEST_F(BasesAnciennesCoupures, UneBaseAvant11CoupeeAChaqueOctet) {
  for (const bool Entetes : {false, true}) {
    SCOPED_TRACE(Entetes);
    TParametresFixesEssai P;
    P.Version = Entetes ? std::array<Byte, 4>{10, 5, 0, 0} : std::array<Byte, 4>{10, 0, 5, 0};
    P.Proprietaire = 0;
    const std::string Identifiant = Entetes ? "{BASE-ESSAI}" : "";
    const TBytes Departements = OctetsDepartementsAvant11({{11, "69", "Rh\xF4ne"}, {12, "2A", "Corse-du-Sud"}});
    {
      TBaseAncienneEssai Ecriture;
      EcrireBaseAvant11(*Ecriture.Net, FNom, P, {{u".DEP", Departements}}, Identifiant);
    }
    const TBytes Principal = LireOctetsFichier(FNom);
    const String NomDepartements = ChangeFileExt(FNom, u".DEP");
    const TBytes FichierDepartements = LireOctetsFichier(NomDepartements);
    VerifierOuvertureCoupee(Principal, Principal.size(), {0, 1, 63, 64, Principal.size() / 2, Principal.size() - 65});

    // The departments' file of the oldest layout (record 0, then two records of 40 bytes) cut
    // inside record 0, after it, inside and after the first record (the table's reader cuts at
    // every byte in memory, TextesAnciensStockesTest.cpp): only its whole records are read.
    if (Entetes) continue;
    EcrireOctetsFichier(FNom, Principal);
    TBaseAncienneEssai Base;
    const size_t Debut = FichierDepartements.size() - 2 * 40;
    for (const size_t Taille : {size_t(4), Debut - 1, Debut, Debut + 39, Debut + 40, Debut + 79}) {
      SCOPED_TRACE(Taille);
      const TBytes Coupe(FichierDepartements.begin(), FichierDepartements.begin() + static_cast<std::ptrdiff_t>(Taille));
      EcrireOctetsFichier(NomDepartements, Coupe);
      ASSERT_EQ(StringVersUtf8(Base.Ouvrir(FNom)), "");
      ASSERT_EQ(LireOctetsFichier(NomDepartements), Coupe);
      std::vector<Cardinal> Idents;
      auto& D = *Base.Xi->Table<TXiDepartement>();
      for (const Cardinal N : D.ListeNumeros()) Idents.push_back(D.Lire(N).Ident);
      std::sort(Idents.begin(), Idents.end());
      const std::vector<Cardinal> Tous = {11, 12};
      const size_t Entiers = Taille < Debut ? 0 : (Taille - Debut) / 40;
      EXPECT_EQ(Idents, std::vector<Cardinal>(Tous.begin(), Tous.begin() + static_cast<std::ptrdiff_t>(Entiers)));
    }
  }
}

// An older teacher edition's file holding one teacher: its marks, header and parameters are cut
// at every byte in memory by the parameters' own tests (ParametresFixesDorTest.cpp); from its
// logo (a logo or trailing record cut short ends the parameters quietly) to its last record,
// every byte goes through the opening.
TEST_F(BasesAnciennesCoupures, UnAncienFichierDeNotesCoupeAChaqueOctetEstRefuse) {
  TParametresFixesEssai P;
  P.Version = {10, 0, 5, 0};
  TBytes Complet;
  {
    TBaseAncienneEssai Ecriture(true);
    TEcrivainBaseMonoFichierAncienne E(*Ecriture.Net, PQV_VELTRAC, {10, 0, 5, 0});
    TypeNetProfesseurDastrelVLTAvant11_0_0 Professeur{};
    Professeur.Ident = 100;
    Professeur.Nom.Affecter(u"Curie");
    E.Ajouter<TNetProfesseurDastrelVLTAvant11_0_0>(u"PROFESSEUR", Professeur);
    Complet = E.OctetsEditionProfesseurAncienne(P);
  }
  const size_t Donnees = 4 + 64 + OctetsParametresFixes(P, true).size();
  const size_t Logo = Donnees - 64 - P.Logo.size() - 4;
  ASSERT_GT(Complet.size(), Donnees);
  VerifierOuvertureCoupee(Complet, Logo, {0, 1, 4, 68, Logo / 2}, true);
}

}  // namespace
}  // namespace test
}  // namespace qv
