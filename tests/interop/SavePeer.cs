// A .NET program that reads and writes the game's save record with BinaryFormatter, to prove the
// file is the one .NET would write. Usage: read FILE | write FILE defaults|full
using System;
using System.IO;
using System.Linq;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public class LoadnSAv {
  [Serializable]
  public class DataGame {
    public bool RGPD;
    public bool AskForRGPD;
    public bool[] TutoDone = new bool[2];
    public bool[] UsedBonus = new bool[4];
    public bool GoFirstShop;
    public int[] PlayerLevel = new int[2];
    public int ReserveLife;
    public int ReserveTime;
    public int ReservePause;
    public int ReserveNext;
    public int[,] Records = new int[2, 4];
    public bool[,] Trophy = new bool[2, 4];
    public bool Rated;
    public bool[] Options = new bool[4];
    public int[] MultiplayerLife = new int[] { 2, 2 };
    public int[] MultiLevelToWin = new int[] { 10, 10 };
    public bool[,] PlayStatus = new bool[2, 4];
    public bool[,,] PalierStatus = new bool[2, 4, 4];
    public int[,] PlayNumber = new int[2, 4];
    public bool PlayMultiSTatut;
    public int PlayMultiNumber;
    public bool[] PalierMultiStatus = new bool[4];
    public bool UseContinue;
    public int UseContinueNumber;
    public bool[] ContinuePalier = new bool[4];
  }

  static bool Pattern(int i) { return i % 3 != 1; }

  // Every flag set or in a lopsided pattern, every grid corner distinct, the extreme integers.
  static DataGame Full() {
    var d = new DataGame();
    d.RGPD = d.AskForRGPD = d.GoFirstShop = d.Rated = d.PlayMultiSTatut = d.UseContinue = true;
    d.TutoDone = new bool[] { true, true };
    d.UsedBonus = new bool[] { true, false, true, true };
    d.PlayerLevel = new int[] { 17, 16 };
    d.ReserveLife = int.MaxValue;
    d.ReserveTime = int.MinValue;
    d.ReservePause = 123456789;
    d.ReserveNext = -1;
    for (int m = 0; m < 2; m++)
      for (int s = 0; s < 4; s++) {
        d.Records[m, s] = 1000 * m + 100 * s + 7;
        d.PlayNumber[m, s] = -(m * 4 + s) - 1;
        d.Trophy[m, s] = Pattern(m * 4 + s);
        d.PlayStatus[m, s] = !Pattern(m * 4 + s);
        for (int k = 0; k < 4; k++) d.PalierStatus[m, s, k] = Pattern(m * 16 + s * 4 + k);
      }
    d.Records[0, 0] = int.MaxValue;
    d.Records[1, 3] = int.MinValue;
    d.Options = new bool[] { true, true, false, true };
    d.MultiplayerLife = new int[] { 99, 1 };
    d.MultiLevelToWin = new int[] { 5, 99 };
    d.PlayMultiNumber = 2147483000;
    d.PalierMultiStatus = new bool[] { false, true, true, true };
    d.UseContinueNumber = 42;
    d.ContinuePalier = new bool[] { true, true, true, false };
    return d;
  }

  static string Show(object v) {
    if (v is bool) return (bool)v ? "1" : "0";
    if (v is Array) return string.Join(",", ((Array)v).Cast<object>().Select(Show));
    return Convert.ToString(v, System.Globalization.CultureInfo.InvariantCulture);
  }

  public static int Main(string[] args) {
    var formatter = new BinaryFormatter();
    if (args[0] == "read") {
      DataGame d;
      using (var f = File.OpenRead(args[1])) d = (DataGame)formatter.Deserialize(f);
      var text = new StringBuilder();
      foreach (var field in typeof(DataGame).GetFields()) text.Append(field.Name + "=" + Show(field.GetValue(d)) + "\n");
      Console.Write(text.ToString());
      return 0;
    }
    var record = args[2] == "full" ? Full() : new DataGame();
    using (var f = File.Create(args[1])) formatter.Serialize(f, record);
    return 0;
  }
}
