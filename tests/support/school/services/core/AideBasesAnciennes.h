// A school base of this product opened from its files as the server opens it: its stored base
// reading every kind of file this product takes (TListeNetFormatterClassVelTrac, and the
// timetabling product's single base file) with the service list the conversions call through.
//
//   TBaseAncienneEssai Base;
//   EXPECT_EQ(StringVersUtf8(Base.Ouvrir(Nom)), "");
#pragma once

#include <map>
#include <memory>
#include <string>

#include "tests/support/school/stored/assessment/AideReferentielCompetences.h"
#include "tests/support/store/AideStore.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/serial/Erreur.h"
#include "school/services/core/ProxiesServicesLocauxVlt.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/stored/assessment/ImportateurCompetences.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/core/NetBaseVlt.h"
#include "school/stored/core/NetFormattersVelTrac.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "store/ExceptionsNet.h"

namespace qv {
namespace test {

// A single base file of the timetabling product as a program taking such files recognises it:
// the layout of this product's single file under a signature of the tests' own, its origin the
// timetabling product (PQV_KRT), so that its stored layouts and parameter forms are that
// product's.
inline constexpr Word CSignatureKRTMonoFichierEssai = 0x4B52;
class TClasseFormatterKRTMonoFichierEssai : public TClasseCustomNetDataBaseFormatterVlt {
 public:
  static const TClasseFormatterKRTMonoFichierEssai& Instance() {
    static const TClasseFormatterKRTMonoFichierEssai& LInstance = *new TClasseFormatterKRTMonoFichierEssai;
    return LInstance;
  }
  String NomClasse() const override { return u"TFormatterKRTMonoFichierEssai"; }
  Word GetSignature() const override { return CSignatureKRTMonoFichierEssai; }
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_KRT; }
};

// This product's list, which also recognises the timetabling product's single base file.
class TListeNetFormatterClassVelTracEtKRTEssai : public TListeNetFormatterClassVelTrac {
 protected:
  void DeclarerFormatters() override {
    TListeNetFormatterClassVelTrac::DeclarerFormatters();
    FClassesDetection.push_back(&TClasseFormatterKRTMonoFichierEssai::Instance());
  }
};

// This product's list of local services, whose proxies can be kept and given back.
class TProxiesServicesLocauxVltEssai : public TProxiesServicesLocauxVlt {
 public:
  using TProxiesServicesLocauxVlt::TProxiesServicesLocauxVlt;
  using TProxies = TProxiesServicesLocauxVlt::TProxies;
  TProxies Proxies() const { return ProxiesRecenses(); }
  void Restaurer(TProxies AProxies) { RemplacerProxies(std::move(AProxies)); }
};

// The stored base of the program's version, every file its list recognises taken as readable
// (which kinds the served base refuses is its own decision, tested with it).
// A teacher edition's base (AEditionProfesseur) answers INetBaseDastrel and reads the teacher
// edition's files (TListeNetFormatterClassDastrel), as the base that merges such a file does.
class TNetBaseVltAncienne : public TNetBaseVlt {
 public:
  explicit TNetBaseVltAncienne(TBaseXi* ABase, bool AEditionProfesseur = false)
      : TNetBaseVlt(0, &TNetFichierParametresVLT::Fabriquer, nullptr, nullptr, 0, ABase),
        FEditionProfesseur(AEditionProfesseur) {
    if (AEditionProfesseur)
      SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassDastrel>()));
    else
      SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassVelTracEtKRTEssai>()));
  }
  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override {
    if (AIID == INetBaseDastrel::IID) {
      *AObjet = nullptr;
      return FEditionProfesseur && detail::ObtenirParmi<TNetBaseVltAncienne, INetBaseDastrel>(this, AIID, AObjet);
    }
    return TNetBaseVlt::ObtenirInterface(AIID, AObjet);
  }
  // Unloading the base (a failed opening too) empties its list of services; the server's
  // instantiator makes a new list at the next emptying of the tables. A test base, which may
  // open many files in turn and whose list is long to make, keeps its proxies instead: a base
  // opened again after a failed opening converts with its services.
  void DechargerDonnees() override {
    auto* Liste = dynamic_cast<TProxiesServicesLocauxVltEssai*>(GetListeProxies());
    auto Proxies = Liste ? Liste->Proxies() : TProxiesServicesLocauxVltEssai::TProxies{};
    TNetBaseVlt::DechargerDonnees();
    if (Liste) Liste->Restaurer(std::move(Proxies));
  }
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseVlt::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }

 private:
  bool FEditionProfesseur;
};

// A school base of this product and its stored base with its service list, as the server makes
// them, the stored base reading this product's files (or, for a teacher edition's base, that
// edition's).
struct TBaseAncienneEssai {
  explicit TBaseAncienneEssai(bool AEditionProfesseur = false)
      : Net(Construire<TNetBaseVltAncienne>(Xi.get(), AEditionProfesseur)) {
    Xi->ApresVidage();
    Net->SetListeProxies(std::make_unique<TProxiesServicesLocauxVltEssai>(Net.get(), Xi.get()));
  }
  ~TBaseAncienneEssai() { Net.reset(); }
  // Opens ANom read only; the message of a refusal, empty when the base is loaded.
  String Ouvrir(const String& ANom) {
    TRef<IErreur> Erreur;
    try {
      Net->Ouvrir(ANom, {GOF_LectureSeule}, Erreur);
    } catch (EExceptionNet& E) {
      return E.Message() + (E.GetErreur() ? u" | " + MessagesErreur(E.GetErreur().get()) : String());
    } catch (const Exception& E) {
      return E.Message().empty() ? String(u"(refusée sans message)") : E.Message();
    }
    if (Erreur) return MessagesErreur(Erreur.get());
    return Net->EstChargee() ? String() : String(u"(non chargée sans message)");
  }
  // The number of articles of every table, by class name.
  std::map<std::string, Cardinal> Nombres() const {
    std::map<std::string, Cardinal> R;
    for (Integer I = 0; I < Xi->NombreTables(); ++I) {
      auto* T = Xi->GetTableParIndice(I);
      R[StringVersUtf8(T->ClasseObjet().NomClasse())] = T->NombreArticles();
    }
    return R;
  }
  std::unique_ptr<TBaseXiVlt> Xi = TBaseXi::Creer<TBaseXiVlt>(0);
  std::unique_ptr<TNetBaseVltAncienne> Net;
};

// A new base of the program's version made at ANom (a teacher edition's when AEditionProfesseur).
inline std::unique_ptr<TBaseAncienneEssai> BaseNeuve(const String& ANom, bool AEditionProfesseur = false) {
  auto Nouvelle = std::make_unique<TBaseAncienneEssai>(AEditionProfesseur);
  TRef<IErreur> Erreur;
  Nouvelle->Net->Creer(ANom, {}, Erreur);
  if (Erreur) throw Exception(u"base neuve : " + MessagesErreur(Erreur.get()));
  return Nouvelle;
}

// The number of articles of every table of a new base of the program's version made at ANom.
inline std::map<std::string, Cardinal> NombresBaseNeuve(const String& ANom) { return BaseNeuve(ANom)->Nombres(); }

// ABase, loaded, saved in the current single-file layout as ACopie and the copy opened in
// ARelue: what went wrong, empty when the copy opened with every table of the current layout
// holding as many articles as ABase (the older-only tables are not written).
inline std::string EcartsCopieEnregistree(TBaseAncienneEssai& ABase, const String& ACopie, TBaseAncienneEssai& ARelue) {
  TRef<IErreur> Erreur;
  ABase.Net->EnregistrerUneCopieSous(ACopie, false, Erreur);
  if (Erreur) return "copie : " + StringVersUtf8(MessagesErreur(Erreur.get()));
  if (const String Message = ARelue.Ouvrir(ACopie); !Message.empty()) return "copie relue : " + StringVersUtf8(Message);
  const std::map<std::string, Cardinal> Converties = ABase.Nombres();
  std::string Ecarts;
  for (const auto& [Table, Nombre] : ARelue.Nombres()) {
    const auto Trouvee = Converties.find(Table);
    if (Trouvee == Converties.end())
      Ecarts += Table + " absente de la base convertie; ";
    else if (Trouvee->second != Nombre)
      Ecarts += Table + " " + std::to_string(Nombre) + " au lieu de " + std::to_string(Trouvee->second) + "; ";
  }
  return Ecarts;
}

// What opening an older base needs around it, for the life of the object: a fixed clock, the
// school store's layouts, the conversion services published, and the competence framework's
// file (converting a base of another version reads it) written in ADossier.
class TEnvironnementBasesAnciennes {
 public:
  explicit TEnvironnementBasesAnciennes(DossierTemporaire& ADossier)
      : FHorloge(DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; })) {
    InitialiserSchoolStore();
    PublierServicesConversionNet();
    ADossier.Ecrire("competences.xml", ReferentielCompetencesEssai());
    DefinirCheminReferentielCompetences(ADossier.Fichier("competences.xml"));
  }
  ~TEnvironnementBasesAnciennes() {
    RetirerServicesConversionNet();
    DefinirCheminReferentielCompetences({});
    DefinirHorloge(FHorloge);
  }
  TEnvironnementBasesAnciennes(const TEnvironnementBasesAnciennes&) = delete;
  TEnvironnementBasesAnciennes& operator=(const TEnvironnementBasesAnciennes&) = delete;

 private:
  THorloge FHorloge;
};

// A test of older bases: what opening them needs around it, for the test's life, and a base
// file name in the test's folder.
class EssaiBasesAnciennes : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FEnvironnement = std::make_unique<TEnvironnementBasesAnciennes>(FDossier);
  }
  void TearDown() override { FEnvironnement.reset(); }

  std::unique_ptr<TEnvironnementBasesAnciennes> FEnvironnement;
  const String FNom = FDossier.Fichier("ecole.vlt");
};

}  // namespace test
}  // namespace qv
