<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Millimeters (mm)</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>派卡</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>迪多</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>西塞罗</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>点</translation>
    </message>
    <message>
        <source>in</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>派卡</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>迪多</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>西塞罗</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>美国笔记</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>美国信纸 / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>美国法律</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>美国君王信封</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>美国图纸 A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>美国图纸 B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>美国图纸 C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>美国图纸 D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>美国图纸 E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>美国信纸加大</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>美国信纸小号</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>美国信纸超大</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>美国信封 9 号</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>美国信封 10 号</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>美国信封 11 号</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>美国信封 12 号</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>美国信封 14 号</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>国际信封 C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>国际信封 DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>国际信封 B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>国际信封 B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>国际信封 B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>国际信封 C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>国际信封 C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>国际信封 C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>国际信封 C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>国际信封 C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>国际信封 C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>国际信封 C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>国际信封 C7</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>国际请柬信封</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>意式信封</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>美国个人信封</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>美国行政 (7.5 x 10 英寸)</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>美国行政 (7.25 x 10.5 英寸)</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>美国四分</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>美国明信片</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>美国双倍明信片</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>美国声明</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>美国小报 / ANSI B</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>美国小报加大</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>美国账簿 / ANSI B</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>美国法律加大</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>美国相纸 A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>美国相纸 B</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>德国连张 (8.5 x 12 英寸)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>德国法律连张 (8.5 x 13 英寸)</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>美国连张 (14.875 x 11 英寸)</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>欧洲对开 (8.27 x 13 英寸)</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 英寸</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>自定义 (%1 x %2 英寸)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>自定义 (%1 x %2 毫米)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>自定义 (%1 x %2 点)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>自定义 (%1 x %2 派卡)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>自定义 (%1 x %2 迪多)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>自定义 (%1 x %2 西塞罗)</translation>
    </message>
</context>
</TS>
